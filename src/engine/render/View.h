#pragma once

#include "engine/assets/Mesh.h"
#include "engine/core/Math.h"

#include <array>

/// What one camera sees in one frame.
struct View {
    View(const Mat4& viewProjection, const Vec3& eye, const Vec3& forward);

    /// False only when the box is surely out of sight.
    bool Sees(const Extent& box) const;
    bool Sees(const Vec3& center, float radius) const { return Sees({center - radius, center + radius}); }

    Mat4 ViewProjection;
    Vec3 Eye;
    Vec3 Forward;
    bool IsUpsideDown = false; ///< Textures are drawn into top row first.

private:
    std::array<Vec4, 6> _planes;
};
