#pragma once

#include "bake/sculpt/Shape.h"

#include <optional>

namespace bake::sculpt {

/// The signed distance to a piece, exact near its surface. Space is cut into bricks that know which shapes reach them.
class Field {
public:
    static constexpr int BRICK = 8; // Voxels along a brick's edge.

    Field(const Piece& piece, float voxel);

    float Distance(glm::vec3 point) const;
    /// Sets how much of each paint shows at a point of the surface.
    void MixPaints(glm::vec3 point, std::vector<float>& shares) const;
    /// The shapes that matter around a point, in the order of sculpting.
    const std::vector<const Shape*>& ShapesNear(glm::vec3 point) const;
    /// Whether the surface may pass within a radius of a point.
    bool MayCross(glm::vec3 point, float radius) const;

    const Piece& Source() const { return _piece; }
    float Voxel() const { return _voxel; }
    glm::vec3 Origin() const { return _origin; }
    glm::ivec3 Bricks() const { return _bricks; }
    std::size_t BrickIndex(glm::ivec3 brick) const;

private:
    std::vector<const Shape*> Gather(glm::ivec3 brick) const;

    const Piece& _piece;
    float _voxel;
    float _widestBlend = 0;
    float _highestRaise = 0;
    glm::vec3 _origin;
    glm::ivec3 _bricks;
    mutable std::vector<std::optional<std::vector<const Shape*>>> _nearShapes;
};

} // namespace bake::sculpt
