/*
 * Computes signed distances for the simple bodies, mostly by reducing each to a flat problem: a
 * lathe to radius and height, a plate to its outline and the height above its sheet, a limb to a
 * position along its axis. Several results are estimates that are best near the surface. Each
 * Measure gives a box that allows for the taper, bend, folds or wall which the matching Distance
 * applies.
 */
#include "bake/sculpt/Forms.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr float TINY = 1e-12f;
constexpr float STEEPEST_SINE = 0.99f;

template <typename Vector>
Vector FromSegment(Vector point, Vector from, Vector to) {
    // Yields the offset from the nearest point of the segment. The tiny term keeps a segment of no
    // length from dividing zero by zero, leaving the offset from its start.
    const Vector along = to - from;
    return point - from -
           along * glm::clamp(glm::dot(point - from, along) / (glm::dot(along, along) + TINY), 0.0f, 1.0f);
}

/// The distance to an outline, negative inside when it is closed.
float OutlineDistance(const std::vector<glm::vec2>& outline, glm::vec2 point, bool closed) {
    float nearest = 1e9f;
    bool inside = false;
    for (std::size_t corner = closed ? 0 : 1; corner < outline.size(); ++corner) {
        const glm::vec2 from = corner == 0 ? outline.back() : outline[corner - 1];
        const glm::vec2& to = outline[corner];
        const glm::vec2 away = FromSegment(point, from, to);
        nearest = std::min(nearest, glm::dot(away, away));
        // Each edge crossed to the right of the point flips the answer, so an odd count means
        // inside. Comparing with > at both ends counts a shared corner once and skips level edges,
        // so the division below never meets zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            inside = !inside;
        }
    }
    return closed && inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

/// How far cloth swings out at a phase of its folds and a height of its outline.
float FoldOffset(const Folds& folds, const std::vector<glm::vec2>& outline, float angle, float height) {
    const auto [low, high] = std::ranges::minmax(outline, {}, [](glm::vec2 corner) { return corner.y; });
    // Runs from 0 at the outline's top to 1 at its bottom, so the swing grows from 0.15 to the
    // full Depth and never exceeds it. A whole Count makes the folds meet after a full turn.
    const float hang = glm::clamp((high.y - height) / (high.y - low.y), 0.0f, 1.0f);
    const float wave = std::sin(angle * folds.Count + 1.3f * std::sin(3 * angle + 2.5f * hang));
    return folds.Depth * wave * (0.15f + 0.85f * hang);
}

} // namespace

float DistanceToSegment(glm::vec3 point, glm::vec3 from, glm::vec3 to) {
    return glm::length(FromSegment(point, from, to));
}

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.Min - margin, bounds.Max + margin};
}

float Ball::Distance(glm::vec3 point) const {
    const glm::vec3 unit = point / Radii;
    const float reach = glm::length(unit);
    const float slope = glm::length(unit / Radii);
    // Dividing by the slope turns the stretched measure back into length. With equal radii this is
    // exactly the length minus the radius; at the centre, where the slope vanishes, the least
    // radius stands in.
    return slope > TINY ? reach * (reach - 1) / slope : -std::min({Radii.x, Radii.y, Radii.z});
}

float Box::Distance(glm::vec3 point) const {
    // The width goes from 1 at the bottom to Taper at the top.
    const float width = glm::mix(1.0f, Taper, glm::clamp(0.5f + 0.5f * point.y / Half.y, 0.0f, 1.0f));
    // Adding Round here shrinks the box, and taking it off the result grows it back with rounded
    // edges.
    const glm::vec3 beyond = glm::abs(point) - Half * glm::vec3(width, 1, width) + Round;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - Round;
}

Bounds Box::Measure() const {
    const glm::vec3 half = Half * glm::max(glm::vec3(Taper, 1, Taper), 1.0f);
    return {-half, half};
}

Limb::Limb(glm::vec4 from, glm::vec4 to)
    : _from(from), _to(to), _way(glm::normalize(glm::vec3(to - from) + TINY)),
      _length(glm::length(glm::vec3(to - from))),
      _sine(glm::clamp((from.w - to.w) / (_length + TINY), -STEEPEST_SINE, STEEPEST_SINE)),
      _tangent(_sine / std::sqrt(1 - _sine * _sine)) {}

float Limb::Distance(glm::vec3 point) const {
    const glm::vec3 offset = point - glm::vec3(_from);
    const float along = glm::dot(offset, _way);
    const float squareAcross = std::max(glm::dot(offset, offset) - along * along, 0.0f);
    // Finds the sphere along the axis that governs this point, shifted by the cone's slope. With
    // radii 0.8 and 0.2 and length 1, the sine is 0.6 and the tangent 0.75; a point 0.8 along and
    // 0.4 across maps to 0.5, where both distance and radius are 0.5, so it lies on the surface.
    const float nearest = std::min(std::max(along - std::sqrt(squareAcross) * _tangent, 0.0f), _length);
    return std::sqrt((along - nearest) * (along - nearest) + squareAcross) - (_from.w - nearest * _sine);
}

Bounds Limb::Measure() const {
    return {glm::min(_from - _from.w, _to - _to.w), glm::max(_from + _from.w, _to + _to.w)};
}

float Ring::Distance(glm::vec3 point) const {
    return glm::length(glm::vec2(glm::length(glm::vec2(point.x, point.z)) - Radius, point.y)) - Thickness;
}

Bounds Ring::Measure() const {
    return Grown({{-Radius, 0, -Radius}, {Radius, 0, Radius}}, Thickness);
}

float Lathe::Distance(glm::vec3 point) const {
    float radius = glm::length(glm::vec2(point.x, point.z));
    if (Sides > 0) {
        const float side = glm::two_pi<float>() / static_cast<float>(Sides);
        // Folds the angle onto the nearest face, so the outline's radius is measured to the middle
        // of a side. Corners reach further, by 1.41 times for four sides, which Measure allows
        // for.
        radius *= std::cos(std::remainder(std::atan2(point.x, point.z), side));
    }
    if (Pleats.Depth > 0) {
        // Shifting the radius by the fold is the same as moving the outline the other way.
        radius = std::abs(radius - FoldOffset(Pleats, Outline, std::atan2(point.x, point.z), point.y));
    }
    return OutlineDistance(Outline, {radius, point.y}, Wall == 0) - Wall / 2;
}

Bounds Lathe::Measure() const {
    const float toCorner = Sides > 0 ? 1 / std::cos(glm::pi<float>() / static_cast<float>(Sides)) : 1;
    Bounds bounds;
    for (const glm::vec2& corner : Outline) {
        const float radius = corner.x * toCorner + Pleats.Depth;
        bounds.Include({radius, corner.y, radius});
        bounds.Include({-radius, corner.y, -radius});
    }
    return Grown(bounds, Wall);
}

float Plate::Distance(glm::vec3 point) const {
    constexpr float RIM = 0.3f; // Of the thickness, left at a ground edge.
    const glm::vec2 flat(point);
    const float toRim = OutlineDistance(Outline, flat, true);
    float middle = glm::dot(Bend, flat * flat);
    if (Pleats.Depth > 0) {
        middle += FoldOffset(Pleats, Outline, point.x * glm::two_pi<float>(), point.y);
    }
    // Height above a tilted sheet overstates the true distance, so it is divided by the steepness
    // of the bend.
    const float slope = glm::length(glm::vec3(2.0f * Bend * flat, 1));
    // With Edge 0.05, a point 0.025 inside the rim has 0.65 of the thickness.
    const float ground = Edge > 0 ? glm::mix(RIM, 1.0f, glm::clamp(-toRim / Edge, 0.0f, 1.0f)) : 1;
    const glm::vec2 beyond(toRim, std::abs(point.z - middle) / slope - ground * Thickness / 2);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

Bounds Plate::Measure() const {
    Bounds bounds;
    for (const glm::vec2& corner : Outline) {
        bounds.Include({corner, 0});
        // Bends of opposite sign cancel at a corner, so each is also measured alone: (1, -1) at
        // corner (1, 1) gives 0 together, but 1 and -1 apart.
        bounds.Include({corner, Bend.x * corner.x * corner.x});
        bounds.Include({corner, Bend.y * corner.y * corner.y});
        bounds.Include({corner, glm::dot(Bend, corner * corner)});
    }
    return Grown(bounds, Thickness + Pleats.Depth);
}

float Web::Distance(glm::vec3 point) const {
    const glm::vec3 normal = glm::cross(Corners[1] - Corners[0], Corners[2] - Corners[0]);
    float nearest = 1e9f;
    bool isOver = true;
    for (int side = 0; side < 3; ++side) {
        const glm::vec3 from = Corners[side];
        const glm::vec3 to = Corners[(side + 1) % 3];
        // The point is over the triangle when it is on the inner side of all three edges;
        // otherwise the nearest edge decides. Corners in one line give a zero normal, fail this
        // test and never reach the normalize below.
        isOver = isOver && glm::dot(glm::cross(to - from, point - from), normal) > 0;
        nearest = std::min(nearest, DistanceToSegment(point, from, to));
    }
    return (isOver ? std::abs(glm::dot(point - Corners[0], glm::normalize(normal))) : nearest) - Thickness / 2;
}

Bounds Web::Measure() const {
    Bounds bounds;
    for (const glm::vec3& corner : Corners) {
        bounds.Include(corner);
    }
    return Grown(bounds, Thickness);
}

} // namespace bake::sculpt
