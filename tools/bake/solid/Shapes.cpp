/*
 * Turns a shape entry of a recipe into surfaces. FindShapeKind picks a row of KINDS by the key
 * that the entry has, and the row's maker reads that key with its options and calls a primitive
 * builder. Round shapes are first reduced to level sections for Turn, bent ones to a path for
 * Tube.
 */
#include "bake/solid/Shapes.h"

#include "bake/solid/Primitives.h"

#include <algorithm>

namespace bake::solid {
namespace {

using Pieces = std::vector<Surface>;

// So large that a side stays whole: a 3 m cylinder gets max(1, round(3 / 1e6)) = 1 row.
constexpr float UNDIVIDED = 1e6f;
constexpr float WALL_CELL = 0.85f;

std::vector<Vec4> Smoothed(const Value& shape, const std::vector<Vec4>& points, bool isClosed) {
    return Spline(points, shape.Count("smooth", 1, 1), isClosed);
}

Surface Turn(const Value& shape, const std::vector<Section>& sections, float tile, int sides = 12) {
    return Loft(sections, {shape.Count("sides", sides, 2), shape.Get("arc", 360), shape.Get("flutes", 0), tile});
}

// Numbers left out are 0, so [1, 2] is an opening without an arch, 1 wide, with its sill at 0.
Opening ReadOpening(const Value& value) {
    const Vec4 numbers = value.Numbers();
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Pieces MakeBox(const Value& shape, float, RandomGenerator&) {
    return {Box(shape["box"].Vector(), shape.Get("bevel", 0), shape.Get("cell", UNDIVIDED))};
}

Pieces MakeSheet(const Value& shape, float, RandomGenerator&) {
    return {Sheet(shape["sheet"].Numbers(), shape.Get("cell", WALL_CELL))};
}

Pieces MakeWall(const Value& shape, float, RandomGenerator&) {
    const auto opening = shape.Has("opening") ? std::optional(ReadOpening(shape["opening"])) : std::nullopt;
    return {Wall(shape["wall"].Numbers(), shape.Get("cell", WALL_CELL), opening, shape.Get("depth", 0),
                 shape.Flag("closed"))};
}

Pieces MakeArch(const Value& shape, float, RandomGenerator&) {
    return ArchStones(ReadOpening(shape["arch"]), {shape.Get("thickness", 0.3f), shape.Get("depth", 0.3f)},
                      shape.Count("stones", 9, 1), shape.Get("bevel", 0));
}

Pieces MakeRock(const Value& shape, float, RandomGenerator& chance) {
    return {Rock(shape["rock"].Vector(), shape.Count("detail", 2, 1), [&] { return chance.Value(); })};
}

Pieces MakeCylinder(const Value& shape, float tile, RandomGenerator&) {
    // The -1 marks a top radius left out, which then equals the bottom one; a written 0 makes a
    // cone.
    const Vec4 size = shape["cylinder"].Numbers({0, 0, -1, 0});
    const float height = size.y;
    const float top = size.z < 0 ? size.x : size.z;
    const float bevel = shape.Get("bevel", 0);
    const int rows = std::max(1, RoundToInt(height / shape.Get("cell", UNDIVIDED)));
    // With a radius of 0.5, a height of 2 and a bevel of 0.1, the radii go 0, 0.4, 0.5, 0.5, 0.4,
    // 0 at heights 0, 0, 0.1, 1.9, 2, 2. The sections of no radius close both ends, and their
    // upward order turns the faces outward.
    std::vector<Section> sections = {{0}, {0, Vec2(size.x - bevel)}};
    for (int row = 0; row <= rows; ++row) {
        const float share = static_cast<float>(row) / static_cast<float>(rows);
        sections.push_back({Lerp(bevel, height - bevel, share), Vec2(Lerp(size.x, top, share))});
    }
    sections.insert(sections.end(), {{height, Vec2(std::max(top - bevel, 0.0f))}, {height}});
    return {Turn(shape, sections, tile)};
}

Pieces MakeBall(const Value& shape, float tile, RandomGenerator&) {
    constexpr int SIDES = 10;
    const Vec3 radii = shape["ball"].Vector();
    // 10 sides give 5 rows; at least 2 are needed for a ring between the poles.
    const int rows = std::max(2, (shape.Count("sides", SIDES, 2) + 1) / 2);
    std::vector<Section> sections;
    for (int row = 0; row <= rows; ++row) {
        const float angle = PI * static_cast<float>(row) / static_cast<float>(rows);
        // At both poles the radius is set to exactly 0, since the sine of a float PI is not quite
        // 0.
        sections.push_back({-radii.y * std::cos(angle), Vec2(radii.x, radii.z) * (row % rows ? std::sin(angle) : 0)});
    }
    Surface ball = Turn(shape, sections, tile, SIDES);
    // One group lets SmoothNormals blend across the rows.
    for (Face& face : ball.Faces)
        face.Group = 0;
    return {ball};
}

Pieces MakeLathe(const Value& shape, float tile, RandomGenerator&) {
    std::vector<Section> sections;
    for (const Vec4& point : Smoothed(shape, shape["lathe"].Points(), false))
        sections.push_back({point.y, Vec2(std::max(point.x, 0.0f))});
    return {Turn(shape, sections, tile)};
}

Pieces MakeLoft(const Value& shape, float tile, RandomGenerator&) {
    std::vector<Section> sections;
    // A cut is (height, radius along x, radius along z, shift along x).
    for (const Vec4& cut : Smoothed(shape, shape["loft"].Points(), false))
        sections.push_back({cut.x, glm::max(Vec2(cut.y, cut.z), 0.0f), {cut.w, 0}});
    // Unlike a lathe, a loft gets its ends closed here, by a section of no radius at the height
    // and centre of the first and the last cut.
    sections.insert(sections.begin(), {sections.front().Y, {}, sections.front().Centre});
    sections.push_back({sections.back().Y, {}, sections.back().Centre});
    return {Turn(shape, sections, tile)};
}

Pieces MakeTube(const Value& shape, float, RandomGenerator&) {
    Vec2 radii = shape.Has("radius") ? Vec2(shape["radius"].Numbers({0, -1, 0, 0})) : Vec2(1);
    radii.y = radii.y < 0 ? radii.x : radii.y;
    std::vector<Vec4> path = Smoothed(shape, shape["tube"].Points({0, 0, 0, 1}), shape.Flag("closed"));
    // The taper multiplies each point's own fourth number, which is 1 when left out: radii of
    // [0.2, 0.1] on three plain points give 0.2, 0.15 and 0.1.
    for (std::size_t i = 0; i < path.size(); ++i)
        path[i].w *= Lerp(radii.x, radii.y, static_cast<float>(i) / static_cast<float>(path.size() - 1));
    return {Tube(path, shape.Count("sides", 6, 3), shape.Flag("closed"), shape.Get("flatten", 1))};
}

Pieces MakeRing(const Value& shape, float, RandomGenerator&) {
    const Vec4 size = shape["ring"].Numbers();
    const int segments = shape.Count("segments", 12, 3);
    const float arc = shape.Get("arc", 360);
    const bool isClosed = arc >= 360;
    std::vector<Vec4> path;
    // A full ring leaves out the last point, which would fall on the first: 12 segments take 12
    // points, but 13 in an open arc.
    for (int i = 0; i < segments + (isClosed ? 0 : 1); ++i) {
        const float angle = glm::radians(arc) * static_cast<float>(i) / static_cast<float>(segments);
        path.emplace_back(size.x * std::cos(angle), 0, size.x * std::sin(angle), size.y);
    }
    return {Tube(path, shape.Count("sides", 5, 3), isClosed, shape.Get("flatten", 1))};
}

Pieces MakeExtrusion(const Value& shape, float, RandomGenerator&) {
    std::vector<Vec4> points = shape["extrude"].Points({0, 0, 1, 0});
    // Mirrored points are added backward so that the outline runs on around: (1, 0), (1, 2) gains
    // (-1, 2), (-1, 0).
    if (shape.Flag("symmetric"))
        for (std::size_t i = points.size(); i-- > 0;)
            points.push_back(points[i] * Vec4(-1, 1, 1, 1));
    points = Smoothed(shape, points, true);
    const float depth = shape["depth"].Number();
    // An edge is a bevel half as deep as the shape, so those of front and back meet midway. It
    // goes before `bevel`.
    const Vec2 bevel = shape.Has("edge") ? Vec2(shape["edge"].Number(), depth / 2) : Vec2(shape.Get("bevel", 0));
    return {Extrusion({points.begin(), points.end()}, depth, bevel)};
}

// An entry with the keys of two kinds becomes the one listed first.
constexpr ShapeKind KINDS[] = {
    {"box", 50, MakeBox},   {"sheet", 60, MakeSheet},       {"wall", 60, MakeWall},  {"arch", 20, MakeArch},
    {"rock", 32, MakeRock}, {"cylinder", 80, MakeCylinder}, {"ball", 80, MakeBall},  {"lathe", 80, MakeLathe},
    {"loft", 80, MakeLoft}, {"tube", 125, MakeTube},        {"ring", 125, MakeRing}, {"extrude", 35, MakeExtrusion},
};

} // namespace

const ShapeKind* FindShapeKind(const DataNode& shape) {
    const auto found = std::ranges::find_if(KINDS, [&](const ShapeKind& kind) { return shape.Has(kind.Key); });
    return found == std::end(KINDS) ? nullptr : found;
}

} // namespace bake::solid
