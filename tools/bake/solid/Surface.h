#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <vector>

namespace bake::solid {

struct Paint;

struct Corner {
    glm::vec3 Position{};
    /// In metres along the shape's own grain.
    glm::vec2 Grain{};
    glm::vec3 Normal{};
    glm::vec3 Color{1};
    /// Gloss, glow and metal.
    glm::vec3 Finish{};
    float Occlusion = 1;
};

/// A triangle whose front is the side that cross(b - a, c - a) points to.
struct Face {
    std::array<Corner, 3> Corners;
    /// Faces shade smoothly into each other only within one group, and where they meet at less than the crease.
    int Group = 0;
    float CreaseDegrees = 0;
    /// Part of a bevel or a blade's edge, which may have a paint of its own.
    bool IsEdge = false;
    /// Always textured along its grain, as a turned shape must be.
    bool IsWrapped = false;
    /// Casts shade on the model without being part of it.
    bool IsGhost = false;
    /// The way the face looked before it was deformed, so that a rough wall is textured as one plane.
    glm::vec3 Facing{};
    const Paint* Coat = nullptr;

    /// The front direction, twice as long as the face is large.
    glm::vec3 AreaNormal() const;
};

/// Loose triangles: what every shape makes and every modifier works on.
struct Surface {
    std::vector<Face> Faces;

    /// Leaves out a triangle without area.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c, int group = 0, bool isEdge = false);
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, int group = 0,
                 bool isEdge = false);
    void Append(const Surface& other);
    /// The same faces seen from behind.
    Surface Flipped() const;

    void Transform(const glm::mat4& matrix);
    void ForEachCorner(const std::function<void(Corner&)>& visit);
    /// Averages the normals of faces that meet smoothly, larger faces weighing more.
    void SmoothNormals();
    /// The lowest and the highest corner of the box around all faces.
    std::array<glm::vec3, 2> Bounds() const;
};

/// Equal for points that lie within a hair of each other.
uint64_t PlaceKey(glm::vec3 position);

} // namespace bake::solid
