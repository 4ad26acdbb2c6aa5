/*
 * Draws a mesh as height maps from directions spread over a sphere, then rates a point by how many
 * of the views it faces can see it. The constructor draws all the maps, and Openness only reads
 * them, so the answers hold for the mesh as it was then. Both go through Project, which keeps
 * stored heights and queried points in the same pixels.
 */
#include "bake/sculpt/Sky.h"

#include "bake/sculpt/Raster.h"

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr int VIEW_COUNT = 40;
constexpr int VIEW_SIZE = 256;
constexpr float GOLDEN_ANGLE = 2.399963f;
constexpr float LIFT = 1.0f;     // Pixels by which a point is held off its own surface.
constexpr float PENUMBRA = 2.5f; // Pixels of depth over which a shadow sets in.

} // namespace

Sky::Sky(const Primitive& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.Vertices) {
        bounds.Include(vertex.Position);
    }
    _center = bounds.Center();
    // The diagonal of the bounds fits into 248 pixels, so the mesh stays in the picture from every
    // direction. A diagonal of 2 gives 124 pixels a metre.
    _pixelsAMetre = (VIEW_SIZE - 8) / glm::length(bounds.Size());

    // Half steps keep the views off the poles: heights run from 0.975 down to -0.975. Equal steps
    // in height cover equal areas of the sphere, and the golden angle keeps the views from lining
    // up.
    for (float step = 0.5f; step < VIEW_COUNT; ++step) {
        const float height = 1 - 2 * step / VIEW_COUNT;
        const glm::vec3 level(std::sin(step * GOLDEN_ANGLE), 0, std::cos(step * GOLDEN_ANGLE));
        const glm::vec3 towards = level * std::sqrt(1 - height * height) + glm::vec3(0, height, 0);
        const glm::vec3 right(level.z, 0, -level.x);
        // A pixel that no triangle reaches stays far below everything, and so counts as open.
        View view{right, glm::cross(towards, right), towards, std::vector<float>(VIEW_SIZE * VIEW_SIZE, -1e9f)};
        for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
            const auto corner = [&](int which) {
                return Project(view, mesh.Vertices[mesh.Indices[first + which]].Position);
            };
            const glm::vec3 a = corner(0), b = corner(1), c = corner(2);
            Rasterise({a, b, c}, glm::ivec2(VIEW_SIZE), 0, [&](glm::ivec2 pixel, glm::vec3 shares) {
                float& top = view.Heights[pixel.y * VIEW_SIZE + pixel.x];
                top = std::max(top, glm::dot(shares, {a.z, b.z, c.z}));
            });
        }
        _views.push_back(std::move(view));
    }
}

glm::vec3 Sky::Project(const View& view, glm::vec3 point) const {
    const glm::vec3 offset = (point - _center) * _pixelsAMetre;
    return {glm::dot(offset, view.Right) + VIEW_SIZE / 2.0f, glm::dot(offset, view.Up) + VIEW_SIZE / 2.0f,
            glm::dot(offset, view.Towards)};
}

float Sky::Openness(glm::vec3 point, glm::vec3 normal) const {
    const glm::vec3 lifted = point + normal * (LIFT / _pixelsAMetre);
    float seen = 0;
    float whole = 0;
    for (const View& view : _views) {
        // Views behind the surface are skipped, and those straight above it count most.
        const float weight = glm::dot(normal, view.Towards);
        if (weight > 0) {
            const glm::vec3 place = Project(view, lifted);
            const glm::ivec2 pixel = glm::clamp(glm::ivec2(place), 0, VIEW_SIZE - 1);
            const float depth = view.Heights[pixel.y * VIEW_SIZE + pixel.x] - place.z;
            // The depth is how far the topmost surface stands above the point. At 0 or less the
            // view is open, at 1.25 pixels half shut, and from 2.5 on fully shut.
            seen += weight * glm::clamp(1 - depth / PENUMBRA, 0.0f, 1.0f);
            whole += weight;
        }
    }
    return seen / whole;
}

} // namespace bake::sculpt
