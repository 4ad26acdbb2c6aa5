/*
 * Implements the edits, measurements and lookups of the model types. Lookups by name compare
 * exactly and take the first match.
 */
#include "bake/model/Model.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace bake {

// Indices shift by the vertices already present: after 4 vertices, a triangle 0, 1, 2 becomes 4,
// 5, 6. The material stays this primitive's own, and `other` must be a different object, since
// both lists grow while it is read.
void Primitive::Append(const Primitive& other) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const std::uint32_t index : other.Indices) {
        Indices.push_back(first + index);
    }
}

void Primitive::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. The
    // matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : Vertices) {
        vertex.Position = matrix * glm::vec4(vertex.Position, 1);
        vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
    }
    // This determinant has the sign of the matrix's own. Negative means mirrored, and swapping two
    // corners restores the winding.
    if (glm::determinant(normalMatrix) < 0) {
        for (std::size_t corner = 0; corner < Indices.size(); corner += 3) {
            std::swap(Indices[corner + 1], Indices[corner + 2]);
        }
    }
}

// `Min` starts huge and `Max` hugely negative, so the first point sets both; a box without points
// stays inside out.
void Bounds::Include(glm::vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

// An addition may move the list, so references from earlier calls do not outlive it.
Primitive& Model::PrimitiveOf(const std::string& material) {
    const auto found = std::ranges::find(Primitives, material, &Primitive::Material);
    return found != Primitives.end() ? *found : Primitives.emplace_back(Primitive{material, {}, {}});
}

const Clip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found != Clips.end() ? &*found : nullptr;
}

Bounds Model::Measure() const {
    Bounds bounds;
    for (const Primitive& primitive : Primitives) {
        for (const Vertex& vertex : primitive.Vertices) {
            bounds.Include(vertex.Position);
        }
    }
    return bounds;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Primitive& primitive : Primitives) {
        count += primitive.Indices.size() / 3;
    }
    return count;
}

int FindBone(const std::vector<Bone>& bones, std::string_view name) {
    const auto found = std::ranges::find(bones, name, &Bone::Name);
    return found != bones.end() ? static_cast<int>(found - bones.begin()) : Bone::NONE;
}

} // namespace bake
