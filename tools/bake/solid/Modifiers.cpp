/*
 * Reads the settings of a recipe entry and turns them into placements for copies or into changes
 * of a surface. `ReadCopies` yields the placements, while `Deform`, `Place` and `Mirror` change
 * the surface they are given. The steps that bend or roughen go through `Move`, which keeps joined
 * faces joined. Scattering and roughness draw from the caller's random generator, so the order of
 * these calls affects the result.
 */
#include "bake/solid/Modifiers.h"

#include "bake/solid/Expression.h"
#include "bake/solid/Primitives.h"

#include <glm/gtx/quaternion.hpp>

#include <unordered_map>

namespace bake::solid {
namespace {

using Copies = std::vector<Copy>;

// How closely a face must look one way to be dropped, as cosines.
constexpr float SQUARE_ON = 0.95f;
// In angles, the first reaches about 18 degrees from the named direction and this one 60.
constexpr float SLANTING = 0.5f;

Mat4 Pose(Vec3 position, float yaw = 0) {
    return Compose(position, AngleAxis(yaw, Axis::UP), Vec3(1));
}

// The count is rounded, and zero or less gives an empty list. `place` is called in rising order,
// which fixes the order of the random draws for `scatter`.
Copies Series(float count, const std::function<Mat4(float index)>& place) {
    Copies copies;
    for (int i = 0; i < RoundToInt(count); ++i)
        copies.push_back({place(static_cast<float>(i)), 0, i});
    return copies;
}

Copies Grid(Vec4 grid) {
    Copies copies;
    for (int row = 0; row < RoundToInt(grid.y); ++row) {
        for (int column = 0; column < RoundToInt(grid.x); ++column) {
            // Centres the grid on the origin: three columns 2 apart stand at -2, 0 and 2. Rows
            // advance along z.
            const Vec2 place = (Vec2(column, row) - (Vec2(grid) - 1.0f) / 2.0f) * Vec2(grid.z, grid.w);
            copies.push_back({Pose({place.x, 0, place.y}), row, column});
        }
    }
    return copies;
}

/// Copies at even steps along a smooth path, each with its y axis along it.
Copies Along(const std::vector<Vec4>& points, float step) {
    const std::vector<Vec4> path = Spline(points, 8, false);
    Copies copies;
    // The distance from the start of the current stretch to the next copy. What is left over
    // carries into the next stretch: with a step of 1 and stretches of 2.5 and 2, copies fall at
    // 0, 1 and 2, then at 0.5 and 1.5.
    float ahead = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 stretch = path[i + 1] - path[i];
        const Vec3 direction = Normalized(stretch);
        for (; ahead < glm::length(stretch); ahead += step)
            copies.push_back({Compose(Vec3(path[i]) + direction * ahead, glm::rotation(Axis::UP, direction), Vec3(1)),
                              0, static_cast<int>(copies.size())});
        ahead -= glm::length(stretch);
    }
    return copies;
}

int AxisOf(char letter, const DataNode& where) {
    if (letter < 'x' || letter > 'z')
        where.Fail("expected x, y or z");
    return letter - 'x';
}

/// Moves each point once, however many faces meet in it.
void Move(Surface& surface, const std::function<Vec3(Vec3)>& move) {
    std::unordered_map<uint64_t, Vec3> moved;
    surface.ForEachCorner([&](Corner& corner) {
        // The key comes from the position before the move. Later corners with the same key take
        // the first one's result, so rounding cannot pull faces apart.
        const auto [place, isNew] = moved.try_emplace(PlaceKey(corner.Position));
        if (isNew)
            place->second = move(corner.Position);
        corner.Position = place->second;
    });
}

void Omit(Surface& surface, const Value& sides, float leastCosine) {
    for (const DataNode& side : sides.Node().OneOrMany()) {
        Vec3 direction(0);
        // The last character names the axis and a leading minus the negative side, so `-y` means
        // down. Empty text becomes a space, which `AxisOf` rejects.
        direction[AxisOf(side.Text().empty() ? ' ' : side.Text().back(), side)] = side.Text().starts_with('-') ? -1 : 1;
        std::erase_if(surface.Faces,
                      [&](const Face& face) { return glm::dot(glm::normalize(face.Facing), direction) > leastCosine; });
    }
}

void Reshape(Surface& surface, const Value& shape) {
    // Measured once, so taper and twist share the height of the undeformed surface even after a
    // warp. `share` is 0 at the bottom and 1 at the top, and 0 throughout on a flat surface.
    const auto bounds = surface.Bounds();
    const float height = bounds[1].y - bounds[0].y;
    const auto share = [&](Vec3 point) { return height > 0 ? (point.y - bounds[0].y) / height : 0; };
    if (shape.Has("taper")) {
        // A single number leaves the second at -1, which then copies the first. A taper of 0.5
        // halves x and z at the top and scales them by 0.75 halfway up.
        Vec2 top = shape["taper"].Numbers({0, -1, 0, 0});
        top.y = top.y < 0 ? top.x : top.y;
        Move(surface, [&](Vec3 p) { return p * Lerp(Vec3(1), Vec3(top.x, 1, top.y), share(p)); });
    }
    if (shape.Has("warp"))
        Move(surface, [warp = shape["warp"]](Vec3 p) { return p + warp.VectorAt(p); });
    // The angle in degrees is reached at the top; a twist of 90 has turned by 45 at half height.
    if (const float twist = shape.Get("twist", 0); twist != 0)
        Move(surface, [&](Vec3 p) { return AngleAxis(twist * share(p), Axis::UP) * p; });
    if (const float bend = glm::radians(shape.Get("bend", 0)); bend != 0 && height > 0) {
        // Rolls the y axis onto an arc without changing its length, leaving points at y = 0 in
        // place. Height 2 and a bend of 90 give a radius of 1.27, which takes the point (0, 2, 0)
        // to (1.27, 1.27, 0). A negative bend leans towards -x.
        const float radius = height / bend;
        Move(surface, [&](Vec3 p) {
            return Vec3(radius - (radius - p.x) * std::cos(p.y / radius), (radius - p.x) * std::sin(p.y / radius), p.z);
        });
    }
}

} // namespace

// The first setting found wins. An empty list, as from a count of 0, asks for no copies, unlike
// `nullopt`, which means that the entry does not mention copies.
std::optional<Copies> ReadCopies(const Value& shape, RandomGenerator& chance) {
    if (shape.Has("repeat")) {
        const Vec4 repeat = shape["repeat"].Numbers();
        return Series(repeat.x, [&](float i) { return Pose(Vec3(repeat.y, repeat.z, repeat.w) * i); });
    }
    if (shape.Has("grid"))
        return Grid(shape["grid"].Numbers());
    if (shape.Has("around")) {
        const Vec4 around = shape["around"].Numbers();
        // The copies are turned about the origin but not moved, so they form a ring when the shape
        // itself lies off centre. Without a given angle they share the full circle: six stand 60
        // degrees apart.
        return Series(around.x, [&](float i) { return Pose({}, i * (around.y != 0 ? around.y : 360 / around.x)); });
    }
    if (shape.Has("scatter")) {
        const Vec4 scatter = shape["scatter"].Numbers();
        return Series(scatter.x, [&](float) {
            // The two numbers are full widths along x and z, hence the halving.
            const Vec2 place = chance.InsideUnitCircle() * Vec2(scatter.y, scatter.z) / 2.0f;
            return Pose({place.x, 0, place.y}, chance.Range(0.0f, 360.0f));
        });
    }
    if (shape.Has("places")) {
        const std::vector<Vec4> places = shape["places"].Points();
        return Series(static_cast<float>(places.size()), [&](float i) {
            return Pose(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(i)].w);
        });
    }
    if (shape.Has("along"))
        return Along(shape["along"].Points(), std::max(shape["every"].Number(), 0.001f));
    return std::nullopt;
}

void Deform(Surface& surface, const Value& shape, RandomGenerator& chance) {
    // Faces are dropped first, while their directions are still those of the plain shape, before
    // flipping or bending changes them.
    if (shape.Has("omit"))
        Omit(surface, shape["omit"], SQUARE_ON);
    if (shape.Has("buried"))
        Omit(surface, shape["buried"], SLANTING);
    if (shape.Flag("flip"))
        surface = surface.Flipped();
    if (shape.Flag("twoSided"))
        surface.Append(surface.Flipped());
    if (shape.Flag("centered")) {
        const auto bounds = surface.Bounds();
        // Puts the middle height at y = 0, so a bend that follows curves both halves away from the
        // middle.
        surface.Transform(Pose({0, -(bounds[0].y + bounds[1].y) / 2, 0}));
    }
    Reshape(surface, shape);
    if (shape.Has("rough")) {
        const Vec2 rough = shape["rough"].Numbers({0, 0.5f, 0, 0});
        // A random origin gives each rough shape its own piece of the noise. The three components
        // read it with the coordinates rotated, so points do not all shift along one diagonal.
        const Vec3 origin = chance.InsideUnitSphere() * 50.0f;
        Move(surface, [&](Vec3 point) {
            const Vec3 p = point / rough.y + origin;
            return point + rough.x * Vec3(Noise(p.x, p.y, p.z), Noise(p.y, p.z, p.x), Noise(p.z, p.x, p.y));
        });
    }
}

void Place(Surface& surface, const Value& shape) {
    const Vec3 scale = shape.Has("scale") ? shape["scale"].Vector() : Vec3(1);
    Vec3 turn(0);
    // A single number turns about the vertical axis, and below, a single number for `at` raises
    // the shape.
    if (shape.Has("turn"))
        turn = shape["turn"].Node().IsList() ? shape["turn"].Vector() : Axis::UP * shape["turn"].Number();
    Vec3 position(0);
    if (shape.Has("at"))
        position = shape["at"].Node().IsList() ? shape["at"].Vector() : Axis::UP * shape["at"].Number();
    surface.Transform(Compose(position, FromEuler(turn), scale));
}

void Mirror(Surface& surface, const Value& shape) {
    if (!shape.Has("mirror"))
        return;
    const DataNode& axes = shape.Node()["mirror"];
    for (const char letter : axes.Text()) {
        Vec3 scale(1);
        scale[AxisOf(letter, axes)] = -1;
        // Copies what has been built so far, so each letter doubles the surface: `xz` gives four
        // parts.
        Surface reflection = surface;
        reflection.Transform(Compose({}, FromEuler({}), scale));
        surface.Append(reflection);
    }
}

} // namespace bake::solid
