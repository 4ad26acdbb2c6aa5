#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <utility>
#include <vector>

/// OpenGL ES, with the few lines that every user of it needs.
namespace Gl {

struct Attribute {
    GLint Numbers;
    GLenum Type; ///< Integers are read as shares of their range.
    std::size_t Offset;
};

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): so OpenGL takes offsets.
}

/// Gives the bound array buffer's attributes the locations 0, 1, 2 and so on.
inline void DescribeVertex(GLsizei stride, std::initializer_list<Attribute> attributes) {
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Numbers, attribute.Type, attribute.Type != GL_FLOAT, stride,
                              BufferOffset(attribute.Offset));
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

inline void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

enum class Depth { Ignore, Test, TestAndWrite };

/// Blending always takes colours with their alpha multiplied in.
inline void SetState(Depth depth, bool blends) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_BLEND, blends);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Gl
