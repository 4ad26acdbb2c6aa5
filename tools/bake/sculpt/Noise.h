#pragma once

#include <glm/vec3.hpp>

namespace bake::sculpt {

/// Smooth noise between 0 and 1 with about one bump a unit.
float Noise(glm::vec3 point);

/// Three octaves of `Noise`, between 0 and 1.
float Clouds(glm::vec3 point);

/// Where a point lies among scattered seeds, about one a unit.
struct Cell {
    float ToSeed = 0;
    float ToBorder = 0;
    float Chance = 0; // The same, between 0 and 1, all over one cell.
};

Cell CellAt(glm::vec3 point);

/// A fixed number between 0 and 1 for each point of the whole-numbered lattice.
float Chance(glm::ivec3 point);

} // namespace bake::sculpt
