/*
 * Gives a vertex its four nearest bones, with weights that fall off exponentially with distance.
 * Flesh measures to the parts of nearby added shapes, and cloth to the bones it hangs from.
 */
#include "bake/sculpt/Skinning.h"

#include "bake/clip/Skeleton.h"

#include <algorithm>
#include <array>

namespace bake::sculpt {
namespace {

constexpr float FLESH_SOFTNESS = 0.014f; // A bone's pull falls to a third over this distance.
constexpr float CLOTH_SOFTNESS = 0.05f;
constexpr float LEAST_WEIGHT = 0.03f;

using Distances = std::array<float, Model::MAX_BONES>;

void MeasureShapes(Distances& distances, glm::vec3 point, const Field& field) {
    for (const Shape* shape : field.ShapesNear(point)) {
        if (shape->Action == Shape::Actions::Add) {
            for (const Shape::Part& part : shape->Parts) {
                // A bone may carry several parts, so the nearest of them counts.
                distances[part.Bone] = std::min(distances[part.Bone], shape->DistanceToPart(part, point));
            }
        }
    }
}

void MeasureBones(Distances& distances, glm::vec3 point, const Piece& piece, const std::vector<Bone>& bones) {
    for (const int bone : piece.HangsFrom) {
        const glm::vec3 joint = bones[bone].Position;
        distances[bone] = DistanceToSegment(point, joint, joint + SpanOf(bones, bone));
    }
}

} // namespace

void Skin(Vertex& vertex, const Field& field, const std::vector<Bone>& bones) {
    constexpr float UNREACHED = 1e3f;
    Distances distances;
    distances.fill(UNREACHED);
    const bool isCloth = !field.Source().HangsFrom.empty();
    if (isCloth) {
        MeasureBones(distances, vertex.Position, field.Source(), bones);
    } else {
        MeasureShapes(distances, vertex.Position, field);
    }

    const float least = std::ranges::min(distances);
    for (int slot = 0; slot < vertex.Weights.length(); ++slot) {
        // Each turn takes the nearest bone and then overwrites its distance with one beyond
        // UNREACHED, so that the next turn finds another.
        const auto nearest = std::ranges::min_element(distances);
        // The nearest bone gets 1, so the sum is never zero. A second bone 0.014 farther from
        // flesh gets 0.37; less LEAST_WEIGHT and normalised, the two end near 0.74 and 0.26.
        const float weight = std::exp((least - *nearest) / (isCloth ? CLOTH_SOFTNESS : FLESH_SOFTNESS));
        vertex.Joints[slot] = weight > LEAST_WEIGHT ? static_cast<std::uint8_t>(nearest - distances.begin()) : 0;
        // Subtracting the threshold lets a weight fade to zero, where a plain cut would make it
        // jump.
        vertex.Weights[slot] = std::max(weight - LEAST_WEIGHT, 0.0f);
        *nearest = 2 * UNREACHED;
    }
    vertex.Weights /= glm::dot(vertex.Weights, glm::vec4(1));
}

} // namespace bake::sculpt
