/*
 * Uploads a whole batch of corners into one vertex buffer and draws it run by run, so that a run
 * costs just a program, perhaps a texture, and a clip. The view matrix goes into both programs
 * before the runs start, since a uniform belongs to one program. A batch without runs returns
 * early and leaves the GL state as it was.
 */
#include "engine/render/gl/QuadPass.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ShaderSources.h"

namespace {

void ApplyClip(const std::optional<QuadBatch::Clip>& clip, const Vec2& scale) {
    Gl::Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    // Rounds both edges and takes the size from them, so that neighbouring clips meet without a
    // gap. At scale 1.5, 10 to 20.5 becomes 15 to 31, a size of 16. An inside-out clip gets size
    // 0, as glScissor rejects a negative one.
    const glm::ivec2 corner(glm::round(clip->Min * scale));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->Max * scale)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

QuadPass::QuadPass()
    : _plain(ShaderSources::QUAD_VERTEX, ShaderSources::QUAD_FRAGMENT),
      _textured(ShaderSources::QUAD_VERTEX, std::string("#define TEXTURED\n") + ShaderSources::QUAD_FRAGMENT) {
    using Corner = QuadBatch::Corner;
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_corners);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    // The order follows locations 0, 1 and 2 in QUAD_VERTEX.
    Gl::DescribeVertex(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, Position)},
                                        {2, GL_FLOAT, offsetof(Corner, Uv)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Corner, Color)}});
}

QuadPass::~QuadPass() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_corners);
}

void QuadPass::Draw(QuadBatch& batch, const glm::mat4& viewProjection, Gl::Depth depth, bool blends) {
    if (batch.Runs().empty())
        return;
    Gl::SetState(depth, blends);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_layout);
    Gl::Fill(GL_ARRAY_BUFFER, _corners, batch.Corners(), GL_STREAM_DRAW);
    for (Shader* shader : {&_plain, &_textured}) {
        shader->Use();
        shader->Set("viewProjection", viewProjection);
    }
    for (const QuadBatch::Run& run : batch.Runs()) {
        (run.Picture ? _textured : _plain).Use();
        if (run.Picture)
            GpuTexture::Bind(*run.Picture, 0);
        ApplyClip(run.Bounds, ClipScale);
        glDrawArrays(GL_TRIANGLES, run.First, run.Count);
    }
    // A scissor left on would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    batch.Clear();
}
