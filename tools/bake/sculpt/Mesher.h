#pragma once

#include "bake/sculpt/Field.h"

namespace bake::sculpt {

/// Bare triangles that share their corners.
struct Surface {
    std::vector<glm::vec3> Points;
    std::vector<std::uint32_t> Indices;
};

/// The closed surface of a field, with a point in each voxel that it passes through.
Surface MeshField(const Field& field);

} // namespace bake::sculpt
