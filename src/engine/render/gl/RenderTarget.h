#pragma once

#include "engine/assets/Texture.h"

/// A texture that can be drawn into, with a depth buffer.
class RenderTarget {
public:
    /// With more than one sample a pixel, the picture shows nothing until Resolve.
    RenderTarget(glm::ivec2 size, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes `target` anew unless it has this size already, and sends all drawing there.
    static void Bind(std::unique_ptr<RenderTarget>& target, glm::ivec2 size, int samples = 1);
    static void BindWindow(glm::ivec2 size);

    /// The pixels of whatever is bound, in the driver's order: the row drawn lowest first.
    static Bitmap ReadBound(glm::ivec2 size);

    void Resolve() const;
    const Texture& Picture() const { return _picture; }

private:
    Texture _picture;
    unsigned _frame = 0;
    unsigned _depth = 0;
    unsigned _sampledFrame = 0;
    unsigned _sampledColor = 0;
};
