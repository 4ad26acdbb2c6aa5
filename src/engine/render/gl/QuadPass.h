#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"

class QuadBatch;

/// Draws a QuadBatch.
class QuadPass {
public:
    QuadPass();
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    /// Draws the batch and empties it.
    void Draw(QuadBatch& batch, const glm::mat4& viewProjection, Gl::Depth depth, bool blends = true);

    /// Pixels of the target for each pixel that a clip is given in.
    glm::vec2 ClipScale{1};

private:
    Shader _plain;
    Shader _textured;
    GLuint _layout = 0;
    GLuint _corners = 0;
};
