#pragma once

class Texture;

/// The driver's copy of a Texture.
class GpuTexture {
public:
    /// What every texture is sampled with.
    struct Quality {
        int Halvings = 0;
        bool BlendsMipmaps = false;
        bool IsAnisotropic = false;
        bool operator==(const Quality&) const = default;
    };

    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Binds the texture, first handing the driver whatever has changed in it. Returns the driver's name for it.
    static unsigned Bind(const Texture& texture, int unit);

    static Quality& CurrentQuality();

private:
    void Upload(const Texture& texture);
    void ApplyQuality();

    unsigned _name = 0;
    int _levels = 0;
    Quality _quality;
};
