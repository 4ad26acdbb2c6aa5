#pragma once

#include "engine/assets/Mesh.h"
#include "engine/core/Math.h"

/// One mesh as it is to be drawn in this frame.
struct MeshInstance {
    const Mesh* Shape = nullptr;
    const Material* Surface = nullptr;
    Mat4 ToWorld{1};
    Color Tint{1};
    Vec3 Flash{0}; ///< Linear light that the whole mesh gives off.
    float Rim = 0;
    const Material* Dissolve = nullptr;
};
