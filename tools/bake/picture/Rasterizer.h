#pragma once

#include "engine/core/Math.h"

#include <array>

namespace bake::picture {

/// Calls `visit(x, y, weights)` for each pixel of a picture of `size` whose centre the triangle covers, whichever way
/// it winds. The weights are those of the three corners, on the screen.
template <class Visit>
void Rasterize(const std::array<Vec2, 3>& corners, glm::ivec2 size, Visit visit) {
    const auto [a, b, c] = corners;
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0)
        return;
    const Vec3 alongX = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / area;
    const Vec3 alongY = Vec3(c.x - b.x, a.x - c.x, b.x - a.x) / area;
    const glm::ivec2 first(glm::clamp(glm::min(a, glm::min(b, c)), Vec2(0), Vec2(size)));
    const glm::ivec2 end(glm::clamp(glm::max(a, glm::max(b, c)) + 1.0f, Vec2(0), Vec2(size)));
    constexpr float SEAM = -1e-4f; // Neighbours overlap by a hair rather than leave a crack.
    for (int y = first.y; y < end.y; ++y) {
        Vec3 weights = Vec3(1, 0, 0) + alongX * (first.x + 0.5f - a.x) + alongY * (y + 0.5f - a.y);
        for (int x = first.x; x < end.x; ++x, weights += alongX) {
            if (weights.x >= SEAM && weights.y >= SEAM && weights.z >= SEAM)
                visit(x, y, weights);
        }
    }
}

} // namespace bake::picture
