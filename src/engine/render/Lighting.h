#pragma once

#include "engine/core/Math.h"

#include <vector>

class Texture;

/// The light and the air of a place, apart from its lamps.
struct Ambience {
    Color SkyLight{0.29f, 0.36f, 0.52f, 1};  ///< Falls on what faces up.
    Color GroundLight{0.2f, 0.2f, 0.26f, 1}; ///< Falls on what faces down.
    Color EyeLight{0.62f, 0.56f, 0.5f, 1};   ///< Comes from the viewer, so that what is close can always be read.
    Color RimLight{0.55f, 0.66f, 0.9f, 1};   ///< Outlines the renderers that ask for it.
    Color FogColor{0.05f, 0.06f, 0.09f, 1};
    float FogDensity = 0.04f; ///< One over the distance at which fog hides half.
    Color Zenith{0.02f, 0.03f, 0.08f, 1};
    Color Horizon{0.13f, 0.16f, 0.27f, 1};
    Color Clouds{0.17f, 0.19f, 0.27f, 1};
    float Stars = 1;
};

/// All the light of one frame.
struct Lighting {
    struct Lamp {
        Vec3 Position{0};
        float Range = 0;
        Vec3 Light{0}; ///< Linear.
        bool CastsShadows = false;

        /// How much the lamp matters at that distance; 0 beyond its range.
        float StrengthAt(float distance) const {
            const float reach = glm::max(1 - distance * distance / (Range * Range), 0.0f);
            return (Light.r + Light.g + Light.b) * reach * reach / (distance + 1);
        }
    };

    Ambience Air;
    std::vector<Lamp> Lamps;
    const Texture* Shade = nullptr; ///< See ShadeMap.
    Vec4 ShadeTransform{0};
};

/// The light that a colour stands for.
inline Vec3 ToLinear(const Color& color) {
    return color * color;
}
