#pragma once

#include <glm/common.hpp>
#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class Material;
class MeshBuffers;

/// The box round some geometry, along the axes. It starts empty.
struct Extent {
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};

    void Include(const glm::vec3& point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    void Include(const Extent& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
    bool IsEmpty() const { return Min.x > Max.x; }
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
    float DistanceTo(const glm::vec3& point) const;
    Extent Transformed(const glm::mat4& matrix) const;
};

/// One corner of a mesh, laid out as the graphics driver takes it.
struct Vertex {
    static constexpr float MAX_GLOW = 4.0f;

    glm::vec3 Position{};
    glm::vec3 Normal{0, 1, 0};
    glm::vec2 Uv{};
    glm::i8vec4 Tangent{127, 0, 0, 127}; ///< Along u; the sign of w says to which side the picture's top lies.
    glm::u8vec4 Color{255};              ///< The square root of the linear colour; alpha is ambient occlusion.
    glm::u8vec4 Surface{0};              ///< Gloss, glow as a share of MAX_GLOW, metal.
};

/// The bones that move one vertex, strongest first.
struct SkinWeights {
    glm::u8vec4 Bones{0};
    glm::vec4 Weights{1, 0, 0, 0};
};

/// Triangles of one material. cross(b - a, c - a) points out of a triangle's front.
struct Mesh {
    /// A run of triangles that lie close together, so that they can be culled and lit as one.
    struct Patch {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        Extent Bounds;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<SkinWeights> Skin; ///< One for each vertex, or none for a rigid mesh.
    std::vector<Patch> Patches;
    int Revision = 0;                             ///< Raised by whoever moves the vertices.
    std::shared_ptr<const Material> Surface;      ///< Never empty in a loaded model.
    mutable std::shared_ptr<MeshBuffers> Buffers; ///< The renderer's copy, made when first drawn.

    /// Derives the tangents from the texture coordinates.
    void ComputeTangents();
    /// Halves every edge that is longer, again and again. Neighbours split alike, so no cracks open.
    void Subdivide(float longestEdge);
    /// Groups the triangles by the square of the floor plan that they stand in, those nearer the middle of the plan
    /// first.
    void SplitIntoPatches(float squareSize);
    /// Adds another mesh's triangles, moved by a matrix.
    void Append(const Mesh& other, const glm::mat4& matrix);
};
