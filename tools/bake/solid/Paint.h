#pragma once

#include "bake/solid/Scope.h"

namespace bake::solid {

/// What a surface is coated with.
struct Paint {
    /// Empty: vertex colours only.
    std::string Material;
    /// Metres that one repeat of the material covers.
    float Tile = 2.5f;
    /// The material runs along each shape, like wood, instead of through the whole model, like masonry.
    bool FollowsGrain = false;
    /// Linear.
    Vec3 Tint{1};
    /// Gloss, glow and metal.
    Vec3 Finish{0};
    /// By how much one shape is lighter or darker than the next.
    float Vary = 0;
    /// By how much the colour clouds over within a shape.
    float Mottle = 0;

    /// Reads a paint's name among `paints`, a paint written out, or a list of these to pick from.
    static Paint Read(const Value& paint, const DataNode& paints, const Scope& scope);
};

/// A colour, or a list of colours to pick from, as linear rgb.
Vec3 ReadTint(const Value& color);

} // namespace bake::solid
