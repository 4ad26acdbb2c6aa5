#pragma once

#include "engine/core/Math.h"

#include <variant>
#include <vector>

struct BoxShape {
    Vec3 Size{1};
};

/// Stands along y. One that is no higher than it is wide is a sphere.
struct CapsuleShape {
    float Radius = 0.5f;
    float Height = 0;
};

/// Three corners for each triangle.
struct TriangleShape {
    std::vector<Vec3> Corners;
};

/// The form of a body in metres, round its own origin.
using Shape = std::variant<BoxShape, CapsuleShape, TriangleShape>;
