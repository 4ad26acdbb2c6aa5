/*
 * Splits a shell's triangles into patches by greedy growth, then rebuilds the shell so that no two
 * patches share a vertex. The largest free triangle starts a patch, and neighbours join while they
 * face its axis; tiny patches then hand triangles to bigger ones. Normals and flat coordinates
 * come last, because both depend on the patch in which each triangle ended. Triangle numbers
 * survive the rebuild, so the returned charts fit the new shell.
 */
#include "bake/sculpt/Charts.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <map>
#include <numeric>

namespace bake::sculpt {
namespace {

// As angles from a chart's axis, 0.55 is about 57 degrees and 0.2 about 78. Both stay under 90, so
// no triangle is turned over when its chart is laid flat.
constexpr float GROW_COSINE = 0.55f;  // A chart spreads over triangles that face its way at least this much,
constexpr float ADOPT_COSINE = 0.2f;  // and takes in scraps down to this.
constexpr float CREASE_COSINE = 0.4f; // Sharper edges between charts are not smoothed over.
constexpr std::size_t SCRAP_SIZE = 5;
constexpr int NO_CHART = -1;

/// Groups triangles into charts and gives each chart its own flattened vertices.
class Cutter {
public:
    explicit Cutter(const Shell& shell)
        : _shell(shell), _around(shell.Mesh.Vertices.size()), _chartOf(shell.Mesh.Indices.size() / 3, NO_CHART) {
        for (std::uint32_t triangle = 0; triangle < _chartOf.size(); ++triangle) {
            _areaNormals.push_back(shell.AreaNormal(triangle));
            for (int corner = 0; corner < 3; ++corner) {
                // Triangles come in rising order, so each list is sorted, as the set intersection
                // in Neighbours requires.
                _around[Corner(triangle, corner)].push_back(triangle);
            }
        }
    }

    std::vector<Chart> Cut(Shell& result) {
        std::vector<std::uint32_t> seeds(_chartOf.size());
        std::iota(seeds.begin(), seeds.end(), 0);
        // Larger triangles seed first, so slivers tend to join a chart rather than set its axis.
        // Equal areas keep their order.
        std::ranges::stable_sort(seeds, std::greater(), [&](auto seed) { return glm::length(_areaNormals[seed]); });
        for (const std::uint32_t seed : seeds) {
            if (_chartOf[seed] == NO_CHART) {
                Grow(seed);
            }
        }
        AdoptScraps();

        std::vector<Chart> charts;
        result.Mesh.Indices.resize(_shell.Mesh.Indices.size());
        for (std::size_t chart = 0; chart < _charts.size(); ++chart) {
            // Adoption can empty a chart, which stays in the list until here so that the numbers
            // in _chartOf remain valid indices.
            if (!_charts[chart].empty()) {
                Flatten(static_cast<int>(chart), result);
                charts.push_back(_charts[chart]);
            }
        }
        return charts;
    }

private:
    std::uint32_t Corner(std::uint32_t triangle, int corner) const {
        return _shell.Mesh.Indices[3 * triangle + corner % 3];
    }

    float Facing(std::uint32_t triangle, glm::vec3 way) const {
        return glm::dot(glm::normalize(_areaNormals[triangle]), way);
    }

    // Triangles on an edge are listed at both its corners. The triangle itself is found too, and
    // the callers pass over it because its chart is already set or too small to adopt.
    std::vector<std::uint32_t> Neighbours(std::uint32_t triangle) const {
        std::vector<std::uint32_t> neighbours;
        for (int corner = 0; corner < 3; ++corner) {
            std::ranges::set_intersection(_around[Corner(triangle, corner)], _around[Corner(triangle, corner + 1)],
                                          std::back_inserter(neighbours));
        }
        return neighbours;
    }

    void Grow(std::uint32_t seed) {
        const glm::vec3 axis = _axes.emplace_back(glm::normalize(_areaNormals[seed]));
        _chartOf[seed] = static_cast<int>(_charts.size());
        Chart& chart = _charts.emplace_back(1, seed);
        for (std::size_t next = 0; next < chart.size(); ++next) {
            for (const std::uint32_t neighbour : Neighbours(chart[next])) {
                // Measured against the seed's axis, not the triangle just reached, so a chart
                // cannot creep round a gentle bend.
                if (_chartOf[neighbour] == NO_CHART && Facing(neighbour, axis) > GROW_COSINE) {
                    _chartOf[neighbour] = _chartOf[seed];
                    chart.push_back(neighbour);
                }
            }
        }
    }

    void AdoptScraps() {
        for (Chart& scrap : _charts) {
            if (scrap.size() < SCRAP_SIZE) {
                // The receiving chart has at least SCRAP_SIZE triangles, so it is never the list
                // being filtered here. A triangle can follow a neighbour that moved just before
                // it.
                std::erase_if(scrap, [&](std::uint32_t triangle) { return MoveToLargerChart(triangle); });
            }
        }
    }

    bool MoveToLargerChart(std::uint32_t triangle) {
        for (const std::uint32_t neighbour : Neighbours(triangle)) {
            const int chart = _chartOf[neighbour];
            if (_charts[chart].size() >= SCRAP_SIZE && Facing(triangle, _axes[chart]) > ADOPT_COSINE) {
                _chartOf[triangle] = chart;
                _charts[chart].push_back(triangle);
                return true;
            }
        }
        return false;
    }

    glm::vec3 NormalAt(std::uint32_t vertex, int chart) const {
        glm::vec3 own(0);
        for (const std::uint32_t triangle : _around[vertex]) {
            own += _chartOf[triangle] == chart ? _areaNormals[triangle] : glm::vec3(0);
        }
        glm::vec3 sum = own;
        for (const std::uint32_t triangle : _around[vertex]) {
            // Gentle seams take in the triangles across them, so that shading runs on over the
            // cut; sharp ones keep the chart's own direction.
            const bool isSmooth = _chartOf[triangle] != chart && Facing(triangle, glm::normalize(own)) > CREASE_COSINE;
            sum += isSmooth ? _areaNormals[triangle] : glm::vec3(0);
        }
        return glm::normalize(sum);
    }

    /// The direction across a chart in which it is narrowest.
    glm::vec3 NarrowestWay(int chart) const {
        constexpr int TRIES = 12;
        const glm::vec3 axis = _axes[chart];
        // A cross product with y would shrink towards zero for an axis near y, so x takes over
        // there.
        const glm::vec3 first =
            glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
        glm::vec3 best = first;
        float narrowest = 1e9f;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            // Twelve tries over half a turn lie 15 degrees apart; the other half would repeat the
            // same widths.
            const float angle = glm::pi<float>() * static_cast<float>(attempt) / TRIES;
            const glm::vec3 way = first * std::cos(angle) + glm::cross(axis, first) * std::sin(angle);
            Bounds span;
            for (const std::uint32_t triangle : _charts[chart]) {
                for (int corner = 0; corner < 3; ++corner) {
                    span.Include(glm::vec3(glm::dot(_shell.Mesh.Vertices[Corner(triangle, corner)].Position, way)));
                }
            }
            if (span.Size().x < narrowest) {
                narrowest = span.Size().x;
                best = way;
            }
        }
        return best;
    }

    void Flatten(int chart, Shell& result) const {
        const glm::vec3 down = NarrowestWay(chart);
        const glm::vec3 right = glm::cross(down, _axes[chart]);
        std::map<std::uint32_t, std::uint32_t> copies;
        for (const std::uint32_t triangle : _charts[chart]) {
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t source = Corner(triangle, corner);
                // Fields and vertices are appended together, so the count of fields is the next
                // vertex index. A source vertex gets one copy per chart that uses it.
                const auto [copy, isNew] = copies.emplace(source, result.Fields.size());
                result.Mesh.Indices[3 * triangle + corner] = copy->second;
                if (isNew) {
                    Vertex& vertex = result.Mesh.Vertices.emplace_back(_shell.Mesh.Vertices[source]);
                    const float detail = result.Fields.emplace_back(_shell.Fields[source])->Source().Detail;
                    vertex.Normal = NormalAt(source, chart);
                    vertex.Uv = glm::vec2(glm::dot(vertex.Position, right), glm::dot(vertex.Position, down)) * detail;
                }
            }
        }
    }

    const Shell& _shell;
    std::vector<std::vector<std::uint32_t>> _around; // The triangles at each vertex, in order.
    std::vector<glm::vec3> _areaNormals;
    std::vector<int> _chartOf;
    std::vector<Chart> _charts;
    std::vector<glm::vec3> _axes;
};

} // namespace

std::vector<Chart> CutIntoCharts(Shell& shell) {
    Shell result;
    std::vector<Chart> charts = Cutter(shell).Cut(result);
    // The cutter reads the old shell by reference, so it is replaced only after cutting ends.
    shell = std::move(result);
    return charts;
}

} // namespace bake::sculpt
