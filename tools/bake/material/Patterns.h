#pragma once

#include <glm/glm.hpp>

namespace bake::material {

// Every pattern repeats with a period of 1 in both directions, so that any blend of them tiles.

/// A steady draw from [0, 1) for a place on a lattice.
float Hash(glm::ivec2 place, int seed);

/// Clouds in about [0, 1], with `count` features across the picture and finer ones on top.
float Clouds(glm::vec2 uv, glm::ivec2 count, int octaves, int seed);

/// Where a point lies in a pattern of separate pieces.
struct Piece {
    /// To the nearest joint, as a share of the picture's side.
    float EdgeDistance = 0;
    /// From the piece's middle, as a share of the picture's side.
    glm::vec2 Offset{};
    glm::ivec2 Index{};
};

/// Rows of bricks, each row shifted by `stagger` bricks. `jitter` makes their lengths uneven.
Piece Bricks(glm::vec2 uv, glm::ivec2 count, float stagger, float jitter, float cornerRadius, int seed);

/// Stones that grew around scattered points; with no `jitter` they are squares.
Piece Cells(glm::vec2 uv, glm::ivec2 count, float jitter, int seed);

} // namespace bake::material
