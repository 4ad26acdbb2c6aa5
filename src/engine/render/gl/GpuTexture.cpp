/*
 * Keeps a texture's copy in the driver up to date at the moment it is bound. Bind creates the copy
 * on first use, uploads pending changes and sets the sampling anew when the shared Quality differs
 * from the one last applied.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/assets/Texture.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

GpuTexture::GpuTexture() {
    glGenTextures(1, &_name);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &_name);
}

unsigned GpuTexture::Bind(const Texture& texture, int unit) {
    if (!texture.Gpu)
        texture.Gpu = std::make_shared<GpuTexture>();
    GpuTexture& gpu = *texture.Gpu;
    // Upload and ApplyQuality act on whatever is bound to the active unit, so both must follow
    // these two calls.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, gpu._name);
    gpu.Upload(texture);
    if (gpu._quality != CurrentQuality())
        gpu.ApplyQuality();
    return gpu._name;
}

GpuTexture::Quality& GpuTexture::CurrentQuality() {
    static Quality quality;
    return quality;
}

void GpuTexture::Upload(const Texture& texture) {
    const auto [levels, top] = texture.TakeChanges(_levels == 0);
    if (levels.empty())
        return;
    if (_levels == 0) {
        _levels = static_cast<int>(levels.size());
        // Fixes the size and the number of levels for good; later uploads only write into this
        // storage.
        glTexStorage2D(GL_TEXTURE_2D, _levels, GL_RGBA8, levels.front().Width, levels.front().Height);
        const GLint wrap = texture.GetUse() == Texture::Use::Surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Needed here as well: a fresh _quality may already equal the current one, and Bind would
        // then set no filter.
        ApplyQuality();
    }
    for (int level = 0; const Bitmap& bitmap : levels) {
        // Only the largest level can start at a lower row; the others are written from their first
        // row.
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, level == 0 ? top : 0, bitmap.Width, bitmap.Height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.Pixels.data());
        ++level;
    }
}

void GpuTexture::ApplyQuality() {
    _quality = CurrentQuality();
    const GLint withMipmaps = _quality.BlendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _levels > 1 ? withMipmaps : GL_LINEAR);
    constexpr int ANISOTROPY = 4;
    if (_quality.IsAnisotropic)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, ANISOTROPY);
    // Sampling skips the largest levels but keeps at least the smallest: with 3 levels, 5 halvings
    // stop at level 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(_quality.Halvings, _levels - 1));
}
