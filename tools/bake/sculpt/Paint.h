#pragma once

#include <glm/vec3.hpp>

namespace bake::sculpt {

/// What a paint makes of one point of the surface.
struct Coat {
    glm::vec3 Color{0}; // Linear.
    float Height = 0;
    float Gloss = 0;
    float Metal = 0;
    float Glow = 0;
    float Wear = 0;

    void Add(const Coat& other, float share);
};

/// A stuff that shapes are made of: two colours, and the grain that lays one over the other.
struct Paint {
    enum class Grains { Mottle, Warts, Scales, Cracks, Streaks, Bands, Weave, Mail, Rust, Veins, Glyphs };

    glm::vec3 Color{0.5f};
    glm::vec3 Second{0.3f};
    Grains Grain = Grains::Mottle;
    glm::vec3 Size{0.1f}; // Of the grain, in metres along each axis.
    float Bump = 0;       // The grain's height in metres.
    float Gloss = 0;
    float Metal = 0;
    float Glow = 0;
    float SecondGlow = 0;
    float Wear = 0; // How much paler its edges are.

    Coat At(glm::vec3 point, glm::vec3 normal) const;
};

} // namespace bake::sculpt
