#pragma once

#include "bake/model/Model.h"

#include <variant>

namespace bake::sculpt {

// The simple bodies that a sculpt is made of. Each gives its signed distance, negative inside, and a box around itself.

/// An ellipsoid.
struct Ball {
    glm::vec3 Radii{1};

    float Distance(glm::vec3 point) const;
    Bounds Measure() const { return {-Radii, Radii}; }
};

/// A box with rounded edges, whose top may be narrower or wider than its bottom.
struct Box {
    glm::vec3 Half{1};
    float Round = 0;
    float Taper = 1;

    float Distance(glm::vec3 point) const;
    Bounds Measure() const;
};

/// Two spheres and the cone that joins them.
class Limb {
public:
    /// Each end is a centre and a radius.
    Limb(glm::vec4 from, glm::vec4 to);

    float Distance(glm::vec3 point) const;
    Bounds Measure() const;

private:
    glm::vec4 _from;
    glm::vec4 _to;
    glm::vec3 _way;
    float _length;
    float _sine; // Of the cone's slope.
    float _tangent;
};

/// A torus lying flat around the y axis.
struct Ring {
    float Radius = 1;
    float Thickness = 0;

    float Distance(glm::vec3 point) const;
    Bounds Measure() const;
};

/// Waves that make a lathe or a plate hang like cloth; they grow towards its bottom.
struct Folds {
    float Count = 0;
    float Depth = 0;
};

/// An outline of (radius, height) turned around the y axis: solid, or a shell when it has a wall.
struct Lathe {
    std::vector<glm::vec2> Outline; // A solid's outline is closed by its mirror image.
    float Wall = 0;
    int Sides = 0; // 0: round.
    Folds Pleats;

    float Distance(glm::vec3 point) const;
    Bounds Measure() const;
};

/// An outline of (x, y) cut from a sheet.
struct Plate {
    std::vector<glm::vec2> Outline;
    float Thickness = 0;
    float Edge = 0;    // How far in from the rim it is ground thin.
    glm::vec2 Bend{0}; // How much z grows with the squares of x and y.
    Folds Pleats;

    float Distance(glm::vec3 point) const;
    Bounds Measure() const;
};

/// A triangle of skin, as in a wing.
struct Web {
    glm::vec3 Corners[3];
    float Thickness = 0;

    float Distance(glm::vec3 point) const;
    Bounds Measure() const;
};

using Form = std::variant<Ball, Box, Limb, Ring, Lathe, Plate, Web>;

/// The distance from a point to the line between two others.
float DistanceToSegment(glm::vec3 point, glm::vec3 from, glm::vec3 to);

/// A box widened on every side.
Bounds Grown(const Bounds& bounds, float margin);

} // namespace bake::sculpt
