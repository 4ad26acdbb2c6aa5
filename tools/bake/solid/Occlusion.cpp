/*
 * Darkens the corners of a surface by how much nearby faces hem them in. `BakeOcclusion` builds a
 * `RayTree` over the faces, and `LookAround` casts a fan of rays from near each corner and sums up
 * how far they get. Corners that share a place and a similar normal pool their sums, so the values
 * are written in a second pass, once all faces have contributed. Positions and normals must
 * therefore stay unchanged between the passes.
 */
#include "bake/solid/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace bake::solid {
namespace {

constexpr int RAYS_PER_CORNER = 10;
// The value that a fully enclosed corner receives, so none turns black.
constexpr float DARKEST = 0.12f;
constexpr float GOLDEN_ANGLE = 2.3999632f;

struct Hit {
    // Set to the farthest distance of interest before a cast, and shortened by each nearer face.
    float Distance;
    bool IsFromBehind = false;
};

/// A tree of boxes over the faces, for casting many rays.
class RayTree {
public:
    explicit RayTree(const Surface& surface) {
        // Ghost faces go into the tree as well, so they block rays although none are cast from
        // them.
        for (const Face& face : surface.Faces) {
            const glm::vec3 origin = face.Corners[0].Position;
            _triangles.push_back({origin, face.Corners[1].Position - origin, face.Corners[2].Position - origin});
        }
        Split(0, _triangles.size());
    }

    /// Shortens `hit` to the nearest face along the ray.
    void Cast(glm::vec3 from, glm::vec3 direction, Hit& hit) const {
        const glm::vec3 inverse = 1.0f / direction;
        // Walks the tree without a stack. Entering a box steps to the following entry, its first
        // child, while missing it jumps past its whole subtree.
        for (size_t i = 0; i < _branches.size();) {
            const Branch& branch = _branches[i];
            const glm::vec3 a = (branch.Low - from) * inverse;
            const glm::vec3 b = (branch.High - from) * inverse;
            const float enter = std::max({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), 0.0f});
            // Including the current hit distance skips boxes that lie beyond the nearest face
            // found so far.
            const float leave = std::min({std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), hit.Distance});
            if (enter > leave) {
                i = branch.Next;
                continue;
            }
            for (size_t t = branch.First; t < branch.First + branch.Count; ++t)
                Intersect(_triangles[t], from, direction, hit);
            ++i;
        }
    }

private:
    struct Triangle {
        glm::vec3 Origin, U, V;
    };
    /// Stored depth first; `Next` is where to go on when the ray misses this box.
    struct Branch {
        glm::vec3 Low, High;
        size_t First = 0, Count = 0, Next = 0;
    };

    void Split(size_t first, size_t count) {
        constexpr size_t LEAF_SIZE = 4;
        const auto begin = _triangles.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = begin + static_cast<std::ptrdiff_t>(count);
        // An inner box gets a count of 0, so `Cast` tests triangles in leaves alone.
        Branch branch{glm::vec3(INFINITY), glm::vec3(-INFINITY), first, count <= LEAF_SIZE ? count : 0};
        for (auto t = begin; t != end; ++t) {
            for (const glm::vec3& point : {t->Origin, t->Origin + t->U, t->Origin + t->V}) {
                branch.Low = glm::min(branch.Low, point);
                branch.High = glm::max(branch.High, point);
            }
        }
        // Remembered as an index because the recursive calls grow the vector and may move its
        // elements.
        const size_t index = _branches.size();
        _branches.push_back(branch);
        if (count > LEAF_SIZE) {
            const glm::vec3 size = branch.High - branch.Low;
            const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
            // The key is the sum of the three corners, which orders triangles by their centres.
            // Dividing by count rather than by position makes the recursion end even when the
            // centres coincide: 10 triangles become 5 and 5, then 2 and 3 each.
            std::ranges::nth_element(begin, begin + (end - begin) / 2, end, {},
                                     [&](const Triangle& t) { return 3 * t.Origin[axis] + t.U[axis] + t.V[axis]; });
            Split(first, count / 2);
            Split(first + count / 2, count - count / 2);
        }
        // Both children are stored by now, so this is the first entry after the subtree. For 10
        // triangles the root gets 7 and its first child 4.
        _branches[index].Next = _branches.size();
    }

    static void Intersect(const Triangle& triangle, glm::vec3 from, glm::vec3 direction, Hit& hit) {
        const glm::vec3 p = glm::cross(direction, triangle.V);
        const float determinant = glm::dot(triangle.U, p);
        const glm::vec3 offset = from - triangle.Origin;
        const float u = glm::dot(offset, p) / determinant;
        // Written as a negation so that the NaN of a ray parallel to the triangle is rejected too.
        if (!(u >= 0 && u <= 1))
            return;
        const glm::vec3 q = glm::cross(offset, triangle.U);
        const float v = glm::dot(direction, q) / determinant;
        const float distance = glm::dot(triangle.V, q) / determinant;
        if (v >= 0 && u + v <= 1 && distance > 0 && distance < hit.Distance)
            hit = {distance, determinant < 0};
    }

    std::vector<Triangle> _triangles;
    std::vector<Branch> _branches;
};

struct Sky {
    float Open = 0;
    float Weight = 0;
};

/// Rays that meet a face from behind started inside another shape, where nobody looks, and barely count.
Sky LookAround(const RayTree& tree, glm::vec3 from, glm::vec3 normal, float reach, bool hasGround, float turn) {
    constexpr float BURIED_WEIGHT = 0.02f;
    const glm::vec3 u =
        glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    const glm::vec3 v = glm::cross(normal, u);
    Sky sky;
    for (int ray = 0; ray < RAYS_PER_CORNER; ++ray) {
        // Spaces the rays evenly over the disc below the hemisphere, which favours directions near
        // the normal. The first ray has a height of 0.97 and the last 0.22, and each direction has
        // length 1.
        const float spread = (static_cast<float>(ray) + 0.5f) / RAYS_PER_CORNER;
        const float angle = turn + GOLDEN_ANGLE * static_cast<float>(ray);
        const glm::vec3 direction =
            (u * std::cos(angle) + v * std::sin(angle)) * std::sqrt(spread) + normal * std::sqrt(1 - spread);
        Hit hit{reach};
        // Treats y = 0 as a floor: from a height of 0.5, a ray with a slope of -0.5 stops at 1.
        // Starting points below the floor ignore it.
        if (hasGround && direction.y < 0 && from.y >= 0)
            hit.Distance = std::min(reach, from.y / -direction.y);
        tree.Cast(from, direction, hit);
        const float weight = hit.IsFromBehind ? BURIED_WEIGHT : 1;
        // A miss keeps the full reach and counts as 1. A corner whose rays all come from behind
        // settles at 0.5, since the small weight cancels out.
        sky.Open += weight * (hit.IsFromBehind ? 0.5f : hit.Distance / reach);
        sky.Weight += weight;
    }
    return sky;
}

uint64_t CornerKey(const Corner& corner) {
    constexpr uint64_t MIXER = 0x9E3779B97F4A7C15;
    // Rounding the normal to eighths lets smooth neighbours share a sum while the sides of a sharp
    // edge stay apart.
    return PlaceKey(corner.Position) * MIXER + PlaceKey(glm::round(corner.Normal * 8.0f));
}

} // namespace

void BakeOcclusion(Surface& surface, float reach, bool hasGround) {
    const RayTree tree(surface);
    std::unordered_map<uint64_t, Sky> skies;
    float turn = 0;
    for (const Face& face : surface.Faces) {
        const glm::vec3 area = face.AreaNormal();
        // A face without area has no direction to normalise.
        if (face.IsGhost || glm::length(area) <= 0)
            continue;
        const glm::vec3 normal = glm::normalize(area);
        const glm::vec3 middle =
            (face.Corners[0].Position + face.Corners[1].Position + face.Corners[2].Position) / 3.0f;
        for (const Corner& corner : face.Corners) {
            // Looking from a little way into the face keeps a tucked-in corner from blackening all of it.
            const glm::vec3 from = glm::mix(corner.Position, middle, 0.25f) + normal * reach * 0.004f;
            // Turns the fan a little further for each corner, so neighbours do not repeat the same
            // ray pattern, while the result stays the same on each run.
            turn = std::fmod(turn + 1.0f, GOLDEN_ANGLE);
            const Sky seen = LookAround(tree, from, normal, reach, hasGround, turn);
            Sky& sky = skies[CornerKey(corner)];
            // Larger faces count for more in a shared corner.
            sky.Open += seen.Open * glm::length(area);
            sky.Weight += seen.Weight * glm::length(area);
        }
    }
    surface.ForEachCorner([&](Corner& corner) {
        const Sky sky = skies[CornerKey(corner)];
        // Corners that gathered nothing, such as those of ghost faces standing apart, stay fully
        // lit.
        const float open = sky.Weight > 0 ? sky.Open / sky.Weight : 1;
        // The power of 1.5 deepens the shade: an openness of 0.25 becomes 0.125 and gives 0.23.
        corner.Occlusion = glm::mix(DARKEST, 1.0f, open * std::sqrt(open));
    });
}

} // namespace bake::solid
