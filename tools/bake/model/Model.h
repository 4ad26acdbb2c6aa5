#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One corner of a triangle, in the game's space: metres, left-handed, y up, +z forward.
struct Vertex {
    glm::vec3 Position{0};
    glm::vec3 Normal{0, 1, 0};
    glm::vec2 Uv{0};
    glm::vec4 Color{1};   // Linear rgb; alpha is ambient occlusion, 1 where the surface lies open.
    glm::vec4 Surface{0}; // Gloss, glow, metal, unused.
    glm::u8vec4 Joints{0};
    glm::vec4 Weights{1, 0, 0, 0};
};

/// Triangles of one material. `cross(b - a, c - a)` of each points out of the surface.
struct Primitive {
    std::string Material; // Empty: vertex colours only.
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void Append(const Primitive& other);
    /// Moves the vertices; a mirroring matrix also turns the triangles so that they still face outwards.
    void Transform(const glm::mat4& matrix);
};

/// A joint of a skeleton. Bones have no rotation at rest, and come after their parents.
struct Bone {
    static constexpr int NONE = -1;

    std::string Name;
    int Parent = NONE;
    glm::vec3 Position{0}; // In the model's space.
};

/// How a bone stands relative to its parent.
struct BonePose {
    glm::vec3 Translation{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};
};

/// A named moment of a clip.
struct ClipEvent {
    float Time = 0;
    std::string Name;
};

/// An animation as evenly spaced frames, the first at 0 and the last at `Duration`.
struct Clip {
    std::string Name;
    float Duration = 0;
    bool Loop = false;
    float Speed = 0; // Metres a second that the feet cover.
    std::vector<ClipEvent> Events;
    std::vector<std::vector<BonePose>> Frames; // Each holds a pose for every bone.
};

/// An axis-aligned box.
struct Bounds {
    glm::vec3 Min{1e9f};
    glm::vec3 Max{-1e9f};

    void Include(glm::vec3 point);
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
};

/// A model as the bakers build it and hand it to one another.
struct Model {
    static constexpr int MAX_BONES = 48;

    std::vector<Primitive> Primitives;
    std::vector<Bone> Bones; // Empty: not skinned.
    std::vector<Clip> Clips;

    /// The primitive of a material, added when there is none yet.
    Primitive& PrimitiveOf(const std::string& material);
    const Clip* FindClip(std::string_view name) const;
    Bounds Measure() const;
    std::size_t TriangleCount() const;
};

/// The index of a bone, or `Bone::NONE`.
int FindBone(const std::vector<Bone>& bones, std::string_view name);

} // namespace bake
