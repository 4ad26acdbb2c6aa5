/*
 * Visits the pixels a triangle covers on a grid, giving each its barycentric shares so that a
 * caller can blend corner values.
 */
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace bake::sculpt {

/// Calls `visit(pixel, shares of the three corners)` for each pixel whose centre lies within a margin of a triangle.
template <typename Visit>
void Rasterise(const std::array<glm::vec2, 3>& corners, glm::ivec2 size, float margin, const Visit& visit) {
    const auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    const auto& [a, b, c] = corners;
    const float area = cross(b - a, c - a);
    if (std::abs(area) < 1e-6f) {
        return;
    }
    // A share falls by one over the triangle's height above the opposite edge, and that height is
    // the doubled area over the edge's length. With a margin of 2, an edge of 10 and an area of
    // 100, shares down to -0.2 still count.
    const glm::vec3 least =
        -margin * glm::vec3(glm::distance(b, c), glm::distance(c, a), glm::distance(a, b)) / std::abs(area);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a, glm::min(b, c)) - margin), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c)) + margin), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const glm::vec2 point = glm::vec2(x, y) + 0.5f;
            // Dividing by the signed area makes inside shares positive for either winding.
            const glm::vec3 shares =
                glm::vec3(cross(b - point, c - point), cross(c - point, a - point), cross(a - point, b - point)) / area;
            if (shares.x >= least.x && shares.y >= least.y && shares.z >= least.z) {
                visit(glm::ivec2(x, y), shares);
            }
        }
    }
}

} // namespace bake::sculpt
