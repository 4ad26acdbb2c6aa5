#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuTexture.h"

RenderTarget::RenderTarget(glm::ivec2 size) : _picture(size.x, size.y) {
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuTexture::Bind(_picture, 0), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::Bind(std::unique_ptr<RenderTarget>& target, glm::ivec2 size) {
    if (!target || glm::ivec2(target->_picture.Width(), target->_picture.Height()) != size)
        target = std::make_unique<RenderTarget>(size);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_frame);
    glViewport(0, 0, size.x, size.y);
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
