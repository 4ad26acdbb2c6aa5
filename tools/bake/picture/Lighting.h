#pragma once

#include "engine/core/Math.h"

namespace bake::picture {

/// Towards the key light: above the viewer's left shoulder.
inline const Vec3 TO_KEY_LIGHT = glm::normalize(Vec3(-0.52f, 0.66f, -0.58f));

/// One point of a surface, in the camera's space.
struct SurfacePoint {
    Vec3 Normal;
    Vec3 Albedo; ///< Linear.
    float Gloss = 0;
    float Glow = 0;
    float Metal = 0;
    float Openness = 1; ///< Ambient occlusion.
    float KeyShare = 1; ///< 0 in the key light's shadow.
    Vec3 Sight = Axis::FORWARD;
};

/// The sRGB colour of a point under the studio's lights: a warm key, a cold rim, and a room to reflect.
Vec3 Lit(const SurfacePoint& point);

Vec3 Linear(Vec3 srgb);

} // namespace bake::picture
