#pragma once

#include "bake/sculpt/Field.h"

namespace bake::sculpt {

/// The few triangles that stand for a sculpt in the game.
struct Shell {
    Primitive Mesh;
    std::vector<const Field*> Fields; // For each vertex, that of its piece.

    /// Twice the area of a triangle, pointing the way it faces.
    glm::vec3 AreaNormal(std::size_t triangle) const;
};

/// Meshes and skins the pieces, and simplifies them together to about a number of triangles.
Shell BuildShell(const std::vector<Field>& fields, const std::vector<Bone>& bones, int triangles);

} // namespace bake::sculpt
