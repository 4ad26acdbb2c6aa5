/*
 * Builds, moves and shades surfaces made of loose triangles. Each face holds its own three
 * corners, and their order tells its front, so whatever mirrors or flips a face must also swap two
 * corners. Corners that meet are found by place, through PlaceKey. Transform leaves corner normals
 * alone, so SmoothNormals has to run after the last move.
 */
#include "bake/solid/Surface.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace bake::solid {
namespace {

constexpr float SMALLEST_AREA = 1e-9f;

glm::vec3 Unit(glm::vec3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : glm::vec3(0, 1, 0);
}

} // namespace

// Corners run counter-clockwise seen from the front, and the length is twice the area: (0, 0, 0),
// (1, 0, 0), (0, 1, 0) give (0, 0, 1).
glm::vec3 Face::AreaNormal() const {
    return glm::cross(Corners[1].Position - Corners[0].Position, Corners[2].Position - Corners[0].Position);
}

void Surface::AddTriangle(const Corner& a, const Corner& b, const Corner& c, int group, bool isEdge) {
    Face face{.Corners = {a, b, c}, .Group = group, .IsEdge = isEdge};
    face.Facing = face.AreaNormal();
    // A quad with two equal neighbouring corners thus leaves a single triangle.
    if (glm::length(face.Facing) > SMALLEST_AREA)
        Faces.push_back(face);
}

void Surface::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, int group, bool isEdge) {
    AddTriangle(a, b, c, group, isEdge);
    AddTriangle(a, c, d, group, isEdge);
}

void Surface::Append(const Surface& other) {
    Faces.insert(Faces.end(), other.Faces.begin(), other.Faces.end());
}

Surface Surface::Flipped() const {
    Surface flipped = *this;
    for (Face& face : flipped.Faces) {
        std::swap(face.Corners[1], face.Corners[2]);
        face.Facing = -face.Facing;
        // Keeps front and back from blending when both end up in one surface: group 3 becomes -4,
        // and flipping again restores 3.
        face.Group = ~face.Group;
    }
    return flipped;
}

void Surface::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps directions square to their faces under uneven scaling; the
    // matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Face& face : Faces) {
        face.Facing = Unit(forNormals * face.Facing);
        for (Corner& corner : face.Corners)
            corner.Position = matrix * glm::vec4(corner.Position, 1);
        if (mirrors)
            std::swap(face.Corners[1], face.Corners[2]);
    }
}

void Surface::ForEachCorner(const std::function<void(Corner&)>& visit) {
    for (Face& face : Faces)
        for (Corner& corner : face.Corners)
            visit(corner);
}

void Surface::SmoothNormals() {
    struct Neighbour {
        glm::vec3 Direction;
        float Weight;
        int Group;
    };
    std::unordered_map<uint64_t, std::vector<Neighbour>> meeting;
    for (const Face& face : Faces) {
        const glm::vec3 normal = face.AreaNormal();
        for (size_t i = 0; i < 3; ++i) {
            const glm::vec3 here = face.Corners[i].Position;
            const float cosine = glm::dot(Unit(face.Corners[(i + 1) % 3].Position - here),
                                          Unit(face.Corners[(i + 2) % 3].Position - here));
            const float angle = std::acos(glm::clamp(cosine, -1.0f, 1.0f));
            // The angle evens out how a side is split: two triangles with 45 degrees at a corner
            // pull like one of the same size with 90.
            meeting[PlaceKey(here)].push_back({Unit(normal), glm::length(normal) * angle, face.Group});
        }
    }
    for (Face& face : Faces) {
        // The slack lets faces that meet at just the crease angle blend in spite of rounding.
        const float leastCosine = std::cos(glm::radians(face.CreaseDegrees)) - 1e-4f;
        const glm::vec3 own = Unit(face.AreaNormal());
        for (Corner& corner : face.Corners) {
            glm::vec3 sum(0);
            for (const Neighbour& other : meeting[PlaceKey(corner.Position)])
                if (other.Group == face.Group && glm::dot(own, other.Direction) >= leastCosine)
                    sum += other.Direction * other.Weight;
            corner.Normal = glm::dot(sum, own) > 0 ? Unit(sum) : own;
        }
    }
}

std::array<glm::vec3, 2> Surface::Bounds() const {
    // Without faces the result stays inside out, with low above high.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high = -low;
    for (const Face& face : Faces) {
        for (const Corner& corner : face.Corners) {
            low = glm::min(low, corner.Position);
            high = glm::max(high, corner.Position);
        }
    }
    return {low, high};
}

uint64_t PlaceKey(glm::vec3 position) {
    constexpr float STEPS_PER_METRE = 8191;
    constexpr int BITS = 21;
    uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A step is about 0.12 mm. The 0.13 moves common places off the rounding border: 0.5 is
        // 4095.5 steps, which tiny errors would send to either 4095 or 4096.
        const auto step = static_cast<uint64_t>(std::llround(position[axis] * STEPS_PER_METRE + 0.13f));
        // Negative steps wrap into the 21 bits, so keys repeat after 2^21 / 8191, about 256 m.
        key = key << BITS | (step & ((1u << BITS) - 1));
    }
    return key;
}

} // namespace bake::solid
