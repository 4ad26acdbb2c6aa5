/*
 * Compiles and links a vertex and a fragment stage into one program, and throws with the driver's
 * log if either step fails. Set writes to whichever program is in use but looks the location up in
 * its own, so Use has to come first. Locations are asked for once and then kept.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace {

constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr GLsizei LOG_LENGTH = 1024;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants #version ahead of everything else, so the preamble is a string of its own and a
    // source may begin with its #defines. The null lengths below mean that both texts end in a
    // zero.
    const std::array texts{PREAMBLE, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, LOG_LENGTH> log{};
    glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, log.data());
    glDeleteShader(shader); // It lives on with the program.
    if (!isCompiled) {
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
}

} // namespace

Shader::Shader(const std::string& vertexSource, const std::string& fragmentSource) : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, vertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);
    GLint isLinked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, LOG_LENGTH> log{};
        glGetProgramInfoLog(_program, LOG_LENGTH, nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not link: ") + log.data());
    }
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

void Shader::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, const glm::vec2& value) {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::vec3& value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::vec4& value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::mat4& value) {
    // glm stores columns one after another, as GL does, so nothing is transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, std::span<const glm::vec4> values) {
    // The span must hold at least one value, since front() needs one. The name is that of the
    // array.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

// The key is the pointer, not the text: two literals that read alike may take an entry each, which
// costs one more lookup, while a reused buffer would find the wrong location. A uniform that the
// linker dropped gives -1, which is kept too, and glUniform ignores it; so variants may be handed
// values that they don't use.
int Shader::Location(const char* name) {
    const auto [entry, isNew] = _locations.try_emplace(name, 0);
    if (isNew) {
        entry->second = glGetUniformLocation(_program, name);
    }
    return entry->second;
}
