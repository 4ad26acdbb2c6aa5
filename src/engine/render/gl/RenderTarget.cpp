/*
 * Wraps a texture in a framebuffer, and adds a second, multisampled framebuffer when more than one
 * sample is asked for. Bind sends drawing to the multisampled one if it exists; Resolve then
 * averages it into the texture, which has to happen before Picture is read. Without multisampling,
 * drawing lands in the texture directly and Resolve does nothing.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuTexture.h"

namespace {

// Leaves the new frame bound, which the attachments that follow rely on.
GLuint NewFrame() {
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    return frame;
}

GLuint AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples asks for ordinary storage, to match a plain texture beside it.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _picture(size.x, size.y), _frame(NewFrame()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuTexture::Bind(_picture, 0), 0);
    if (samples > 1) {
        _sampledFrame = NewFrame();
        _sampledColor = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the frame bound last: the multisampled one if there is one, which leaves `_frame`
    // without depth. Its sample count must equal that of the colour beside it.
    _depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

RenderTarget::~RenderTarget() {
    // Names that were never made are 0, which GL ignores here.
    for (const GLuint frame : {_frame, _sampledFrame})
        glDeleteFramebuffers(1, &frame);
    for (const GLuint buffer : {_depth, _sampledColor})
        glDeleteRenderbuffers(1, &buffer);
}

void RenderTarget::Bind(std::unique_ptr<RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || glm::ivec2(target->_picture.Width(), target->_picture.Height()) != size)
        target = std::make_unique<RenderTarget>(size, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_sampledFrame ? target->_sampledFrame : target->_frame);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve() const {
    if (!_sampledFrame)
        return;
    const int width = _picture.Width();
    const int height = _picture.Height();
    // Reading and drawing stay bound to different frames afterwards, so bind a target again before
    // the next draw.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frame);
    // GL ES wants the same rectangle on both sides when it resolves samples.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::ReadBound(glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}
