/*
 * Packs charts of triangles into one texture by rewriting their vertices' texture coordinates.
 * Each chart becomes an island of edges, and the islands, largest box first, are dropped onto a
 * skyline that records how high each column is filled. One scale serves all islands, so their
 * relative sizes survive; when they overflow, the whole drop is repeated at a smaller scale. The
 * mesh changes only once a drop has succeeded.
 */
#include "bake/sculpt/Atlas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

namespace bake::sculpt {
namespace {

constexpr float GUTTER = 1.5f; // Texels kept free around a chart.
constexpr float COLUMN = 2;    // Texels across a column of the skyline.
constexpr float FIRST_FILL = 0.6f;
// Each retry keeps about 92 percent of the area. With the limit of an eighth of the first scale,
// that allows 51 tries.
constexpr float SHRINK = 0.96f;

/// A chart's edges, with its box's corner at the origin.
struct Island {
    // A set, because triangles share vertices and each must be moved exactly once. For the same
    // reason, no vertex may belong to two charts.
    std::set<std::uint32_t> Vertices;
    std::vector<std::pair<glm::vec2, glm::vec2>> Edges;
    glm::vec2 Corner{0};
    glm::vec2 Size{0};
    float Area = 0;
};

Island MakeIsland(const Primitive& mesh, const Chart& chart) {
    Island island;
    Bounds box;
    for (const std::uint32_t triangle : chart) {
        // The remainder wraps corner 3 to corner 0, which closes the triangle's last edge.
        const auto uv = [&](int corner) { return mesh.Vertices[mesh.Indices[3 * triangle + corner % 3]].Uv; };
        island.Area += glm::length(glm::cross(glm::vec3(uv(1) - uv(0), 0), glm::vec3(uv(2) - uv(0), 0))) / 2;
        for (int corner = 0; corner < 3; ++corner) {
            island.Vertices.insert(mesh.Indices[3 * triangle + corner]);
            island.Edges.emplace_back(uv(corner), uv(corner + 1));
            box.Include({uv(corner), 0});
        }
    }
    island.Corner = box.Min;
    island.Size = box.Size();
    return island;
}

/// For each column that an island covers, the least and the greatest y that it takes there.
std::vector<glm::vec2> Profile(const Island& island, float scale) {
    // The width includes a gutter on both sides: 10 texels give (10 + 3) / 2, cut to 6, plus 1, so
    // 7 columns.
    const int columns = static_cast<int>((island.Size.x * scale + 2 * GUTTER) / COLUMN) + 1;
    // Columns that no edge touches keep these extremes, so they neither hold the island up nor
    // raise the skyline.
    std::vector<glm::vec2> profile(columns, {1e9f, -1e9f});
    for (const auto& [from, to] : island.Edges) {
        // Samples lie less than a column apart, so an edge skips no column. Its end is left out
        // because the triangle's next edge starts there.
        const int steps = static_cast<int>(glm::distance(from, to) * scale / COLUMN) + 1;
        for (int step = 0; step < steps; ++step) {
            const glm::vec2 point =
                (glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)) - island.Corner) * scale;
            const int last = std::min(static_cast<int>((point.x + 2 * GUTTER) / COLUMN), columns - 1);
            for (int column = static_cast<int>(point.x / COLUMN); column <= last; ++column) {
                // Both gutters are counted above and to the right of the point. The balance is
                // restored when the island's place is moved by one gutter each way.
                profile[column] = {std::min(profile[column].x, point.y),
                                   std::max(profile[column].y, point.y + 2 * GUTTER)};
            }
        }
    }
    return profile;
}

/// Drops each island where it comes to rest lowest. Gives their places in texels, or nothing when they overflow.
std::optional<std::vector<glm::vec2>> Drop(const std::vector<Island>& islands, float scale, glm::vec2 size) {
    std::vector<float> skyline(static_cast<std::size_t>(size.x / COLUMN), 0);
    std::vector<glm::vec2> places;
    for (const Island& island : islands) {
        const std::vector<glm::vec2> profile = Profile(island, scale);
        float lowest = 1e9f;
        std::size_t best = 0;
        for (std::size_t first = 0; first + profile.size() <= skyline.size(); ++first) {
            float rest = 0;
            // Stops as soon as this position can no longer beat the best. The strict comparison
            // keeps the leftmost of equal positions.
            for (std::size_t column = 0; column < profile.size() && rest < lowest; ++column) {
                rest = std::max(rest, skyline[first + column] - profile[column].x);
            }
            if (rest < lowest) {
                lowest = rest;
                best = first;
            }
        }
        // An island wider than the texture never enters the search, so its `lowest` stays at 1e9
        // and it fails here too.
        if (lowest + island.Size.y * scale + 2 * GUTTER > size.y) {
            return std::nullopt;
        }
        for (std::size_t column = 0; column < profile.size(); ++column) {
            // Space beneath an overhang counts as filled from now on, since the skyline keeps only
            // the top of each column.
            skyline[best + column] = std::max(skyline[best + column], lowest + profile[column].y);
        }
        places.emplace_back(static_cast<float>(best) * COLUMN + GUTTER, lowest + GUTTER);
    }
    return places;
}

} // namespace

void PackCharts(Primitive& mesh, const std::vector<Chart>& charts, glm::ivec2 size) {
    std::vector<Island> islands;
    float area = 0;
    for (const Chart& chart : charts) {
        area += islands.emplace_back(MakeIsland(mesh, chart)).Area;
    }
    // Large islands go first while the skyline is flat, and small ones fit into what remains. The
    // stable sort keeps equal boxes in the order of their charts.
    std::ranges::stable_sort(islands, std::greater(),
                             [](const Island& island) { return island.Size.x * island.Size.y; });

    const glm::vec2 texels(size);
    // Chooses the scale at which the triangles would cover 60 percent of the texture: an area of 1
    // on 512 by 512 texels starts at about 397 texels a unit.
    const float firstScale = std::sqrt(FIRST_FILL * texels.x * texels.y / area);
    for (float scale = firstScale; scale > firstScale / 8; scale *= SHRINK) {
        if (const auto places = Drop(islands, scale, texels)) {
            for (std::size_t island = 0; island < islands.size(); ++island) {
                for (const std::uint32_t vertex : islands[island].Vertices) {
                    glm::vec2& uv = mesh.Vertices[vertex].Uv;
                    // Moves the chart's box to the origin, scales it to texels, adds its place and
                    // divides back to the range from 0 to 1.
                    uv = ((uv - islands[island].Corner) * scale + (*places)[island]) / texels;
                }
            }
            return;
        }
    }
    throw std::runtime_error("the texture is too small for so many triangles");
}

} // namespace bake::sculpt
