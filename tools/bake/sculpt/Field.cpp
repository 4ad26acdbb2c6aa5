/*
 * Evaluates a piece by running its shapes in order, each one changing the distance left by those
 * before it. The constructor lays a grid of bricks over the added shapes, and a brick's list of
 * relevant shapes is gathered when a point first falls in it. Distances and paints both walk that
 * list, so they agree on where the surface lies.
 */
#include "bake/sculpt/Field.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr float FAR = 1;
constexpr float SLACK = 1.3f; // Lumps and folds make distances grow faster than true ones do.
constexpr float SHARPEST_TINT = 0.003f;

// Rounds the crease where two distances are within `width` of each other, by at most a quarter of
// it: 0.02 and 0.02 with width 0.04 give 0.01. A width of 0 leaves no overlap, which also avoids
// the division by zero.
float SmoothMin(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.0f);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * width) : 0);
}

/// 1 where a value is well below 0, 0 where it is well above.
float Below(float value, float width) {
    return 1 - glm::smoothstep(-width, width, value);
}

float TintCover(const Shape& shape, float own) {
    return Below(own, std::max(shape.Blend, SHARPEST_TINT));
}

float Apply(const Shape& shape, float own, float distance) {
    switch (shape.Action) {
    case Shape::Actions::Add: return SmoothMin(distance, own, shape.Blend);
    // Negating a distance swaps inside and outside, so the same minimum serves as a smooth maximum
    // for carving and keeping.
    case Shape::Actions::Carve: return -SmoothMin(-distance, own, shape.Blend);
    case Shape::Actions::Keep: return -SmoothMin(-distance, -own, shape.Blend);
    // A positive raise lowers the distance and so pushes the surface out; a negative one dents it.
    case Shape::Actions::Tint: return distance - shape.Raise * TintCover(shape, own);
    }
    return distance;
}

/// How much of the surface at a point is the shape's own, given the distance to the piece before it.
float Cover(const Shape& shape, float own, float distance) {
    const float seam = 0.001f + shape.Blend * 0.2f;
    switch (shape.Action) {
    case Shape::Actions::Add: return Below(own - distance, seam);
    case Shape::Actions::Carve: return Below(own + distance, seam);
    case Shape::Actions::Keep: return Below(distance - own, seam);
    case Shape::Actions::Tint: return TintCover(shape, own);
    }
    return 0;
}

} // namespace

Field::Field(const Piece& piece, float voxel) : _piece(piece), _voxel(voxel) {
    Bounds extent;
    for (const Shape& shape : piece.Shapes) {
        _highestRaise = std::max(_highestRaise, std::abs(shape.Raise));
        // Only added shapes can create material, so they alone set the extent.
        if (shape.Action == Shape::Actions::Add) {
            _widestBlend = std::max(_widestBlend, shape.Blend);
            extent.Include(shape.Extent().Min);
            extent.Include(shape.Extent().Max);
        }
    }
    extent = Grown(extent, 2 * _highestRaise + 3 * voxel);
    _origin = extent.Min;
    _bricks = glm::ceil(extent.Size() / (voxel * BRICK));
    _nearShapes.resize(BrickIndex(_bricks - 1) + 1);
}

std::size_t Field::BrickIndex(glm::ivec3 brick) const {
    return (static_cast<std::size_t>(brick.z) * _bricks.y + brick.y) * _bricks.x + brick.x;
}

std::vector<const Shape*> Field::Gather(glm::ivec3 brick) const {
    const float edge = _voxel * BRICK;
    const glm::vec3 center = _origin + (glm::vec3(brick) + 0.5f) * edge;
    std::vector<const Shape*> shapes;
    for (const Shape& shape : _piece.Shapes) {
        // An added shape may be blended into by a later one with a wider blend, so it is kept as
        // far out as the widest blend reaches.
        const float blend = shape.Action == Shape::Actions::Add ? _widestBlend : shape.Blend;
        // A brick's corners lie 0.87 edges from its centre, so a whole edge covers them.
        const float reach = edge + blend + _highestRaise + shape.Rough;
        const float toBox = glm::distance(center, glm::clamp(center, shape.Extent().Min, shape.Extent().Max));
        // Keep shapes count everywhere, since they remove what is far from them. For the rest, the
        // cheap box test spares most of the exact ones.
        if (shape.Action == Shape::Actions::Keep || (toBox < reach && shape.Distance(center) < reach)) {
            shapes.push_back(&shape);
        }
    }
    return shapes;
}

const std::vector<const Shape*>& Field::ShapesNear(glm::vec3 point) const {
    // Points outside the grid use the closest border brick.
    const glm::ivec3 brick = glm::clamp(glm::ivec3((point - _origin) / (_voxel * BRICK)), glm::ivec3(0), _bricks - 1);
    auto& shapes = _nearShapes[BrickIndex(brick)];
    if (!shapes) {
        shapes = Gather(brick);
    }
    return *shapes;
}

float Field::Distance(glm::vec3 point) const {
    float distance = FAR;
    for (const Shape* shape : ShapesNear(point)) {
        if (shape->Action != Shape::Actions::Tint || shape->Raise != 0) {
            distance = Apply(*shape, shape->Distance(point), distance);
        }
    }
    return distance;
}

bool Field::MayCross(glm::vec3 point, float radius) const {
    // With radius 0.1 and a raise of 0.02, distances under 0.15 count as a possible crossing.
    return std::abs(Distance(point)) < radius * SLACK + _highestRaise;
}

void Field::MixPaints(glm::vec3 point, std::vector<float>& shares) const {
    std::ranges::fill(shares, 0.0f);
    float distance = FAR;
    for (const Shape* shape : ShapesNear(point)) {
        const float own = shape->Distance(point);
        // The cover compares the shape with the distance before it, so it must be taken before
        // Apply. Unpainted shapes still go through Apply, because later covers depend on them.
        const float cover = shape->Paint == Shape::NO_PAINT ? 0 : Cover(*shape, own, distance);
        if (cover > 0) {
            for (float& share : shares) {
                // Paint goes on in layers: a cover of 0.25 over a full share leaves 0.75 of the
                // old paint and 0.25 of the new.
                share *= 1 - cover;
            }
            shares[shape->Paint] += cover;
        }
        distance = Apply(*shape, own, distance);
    }
}

} // namespace bake::sculpt
