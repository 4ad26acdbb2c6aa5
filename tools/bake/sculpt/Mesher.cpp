/*
 * Turns a signed distance field into triangles. Each brick of voxels is halved again and again,
 * skipping cubes that the surface cannot cross, down to single voxels. There, every edge whose
 * ends differ in sign gets a quad that joins the points of the four voxels around it. Distances
 * and points are kept in bricks made on first use, so neighbouring quads share their points. `Run`
 * moves the result out, so a `Mesher` serves once.
 */
#include "bake/sculpt/Mesher.h"

#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <memory>

namespace bake::sculpt {
namespace {

// The bits of the number are x, y and z: corner 5 is (1, 0, 1), and 1 << axis is one step along
// that axis.
glm::ivec3 CornerOffset(int corner) {
    return {corner & 1, (corner >> 1) & 1, corner >> 2};
}

/// Surface nets over the narrow band of voxels around the surface.
class Mesher {
public:
    explicit Mesher(const Field& field) : _field(field), _bricks(field.BrickIndex(field.Bricks() - 1) + 1) {}

    Surface Run() {
        const glm::ivec3 count = _field.Bricks();
        for (int z = 0; z < count.z; ++z) {
            for (int y = 0; y < count.y; ++y) {
                for (int x = 0; x < count.x; ++x) {
                    Search(glm::ivec3(x, y, z) * Field::BRICK, Field::BRICK);
                }
            }
        }
        return std::move(_surface);
    }

private:
    /// What is known of a voxel: the distance at its lowest corner, and its point of the surface.
    struct Voxel {
        // NAN means not yet measured, as -1 below means that no point has been made.
        float Distance = NAN;
        int Point = -1;
    };
    using Brick = std::array<Voxel, Field::BRICK * Field::BRICK * Field::BRICK>;

    glm::vec3 PlaceOf(glm::vec3 voxel) const { return _field.Origin() + voxel * _field.Voxel(); }

    Voxel& At(glm::ivec3 voxel) {
        // The bricks lie on the heap and the list never grows, so a returned reference stays good
        // while other bricks are made. `PointOf` relies on that.
        std::unique_ptr<Brick>& brick = _bricks[_field.BrickIndex(voxel / Field::BRICK)];
        if (!brick) {
            brick = std::make_unique<Brick>();
        }
        const glm::ivec3 inside = voxel % Field::BRICK;
        return (*brick)[(inside.z * Field::BRICK + inside.y) * Field::BRICK + inside.x];
    }

    float DistanceAt(glm::ivec3 corner) {
        float& distance = At(corner).Distance;
        if (std::isnan(distance)) {
            distance = _field.Distance(PlaceOf(corner));
        }
        return distance;
    }

    // `size` must be a power of two, or the halves would not fill the cube. A cube that is passed
    // over loses the quads of its corners.
    void Search(glm::ivec3 first, int size) {
        if (size == 1) {
            return AddFaces(first);
        }
        const auto edge = static_cast<float>(size);
        if (_field.MayCross(PlaceOf(glm::vec3(first) + edge / 2), edge * _field.Voxel())) {
            for (int corner = 0; corner < 8; ++corner) {
                Search(first + CornerOffset(corner) * (size / 2), size / 2);
            }
        }
    }

    /// A quad across each of the three edges from a corner that the surface cuts.
    void AddFaces(glm::ivec3 corner) {
        const glm::ivec3 last = _field.Bricks() * Field::BRICK - 1;
        // The outermost layer is left out because a quad needs voxels one step below the corner
        // and distances one step above it. A surface that reaches this layer stays open there.
        if (glm::any(glm::equal(corner, glm::ivec3(0))) || glm::any(glm::equal(corner, last))) {
            return;
        }
        const bool isInside = DistanceAt(corner) < 0;
        for (int axis = 0; axis < 3; ++axis) {
            if ((DistanceAt(corner + CornerOffset(1 << axis)) < 0) == isInside) {
                continue;
            }
            // Swapping u and v turns the winding, so that triangles face outwards. With the corner
            // inside and the axis x, u is y and v is z, and their cross product points along +x,
            // out of the solid.
            const glm::ivec3 u = CornerOffset(1 << (axis + (isInside ? 1 : 2)) % 3);
            const glm::ivec3 v = CornerOffset(1 << (axis + (isInside ? 2 : 1)) % 3);
            for (const glm::ivec3& voxel : {corner, corner - u, corner - u - v, corner, corner - u - v, corner - v}) {
                _surface.Indices.push_back(PointOf(voxel));
            }
        }
    }

    std::uint32_t PointOf(glm::ivec3 voxel) {
        int& point = At(voxel).Point;
        if (point < 0) {
            point = static_cast<int>(_surface.Points.size());
            _surface.Points.push_back(PlaceOf(glm::vec3(voxel) + MeanCrossing(voxel)));
        }
        return point;
    }

    // The voxel must have an edge that the surface cuts, or the sum would be divided by zero. The
    // voxels around a quad's edge all do.
    glm::vec3 MeanCrossing(glm::ivec3 voxel) {
        std::array<float, 8> distances;
        for (int corner = 0; corner < 8; ++corner) {
            distances[corner] = DistanceAt(voxel + CornerOffset(corner));
        }
        glm::vec4 sum(0);
        for (int from = 0; from < 8; ++from) {
            // Where the bit is already set, both ends are the same corner and nothing is added, so
            // each of the twelve edges counts once. From 5 only the edge to 7 remains.
            for (const int to : {from | 1, from | 2, from | 4}) {
                if ((distances[from] < 0) != (distances[to] < 0)) {
                    // Distances of -1 and 3 put the crossing at 0.25 of the way. The signs differ,
                    // so the divisor is not zero.
                    const float share = distances[from] / (distances[from] - distances[to]);
                    sum += glm::vec4(glm::mix(glm::vec3(CornerOffset(from)), glm::vec3(CornerOffset(to)), share), 1);
                }
            }
        }
        return glm::vec3(sum) / sum.w;
    }

    const Field& _field;
    std::vector<std::unique_ptr<Brick>> _bricks;
    Surface _surface;
};

} // namespace

Surface MeshField(const Field& field) {
    return Mesher(field).Run();
}

} // namespace bake::sculpt
