// The primitives with flat faces: boxes, sheets, walls, arches and rocks.
#include "bake/solid/Primitives.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace bake::solid {
namespace {

using Stops = std::vector<float>;

// Rounds to the nearest whole number of cells, so the pieces are equal and both ends are met
// exactly: 0 to 1 with a cell of 0.3 gives three pieces, at 0, 0.33, 0.67 and 1. A span shorter
// than half a cell still yields one piece.
Stops Divide(float from, float to, float cell) {
    const int count = std::max(1, static_cast<int>(std::round((to - from) / cell)));
    Stops stops;
    for (int i = 0; i <= count; ++i)
        stops.push_back(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count)));
    return stops;
}

/// Carries on from the last stop to `to`.
void Continue(Stops& stops, float to, float cell) {
    // A stop that is not above the last one adds nothing, so a sill at 0 or an arch without rise
    // makes no row of zero height.
    if (to <= stops.back())
        return;
    const Stops more = Divide(stops.back(), to, cell);
    // The first new stop repeats the last old one, hence the skip.
    stops.insert(stops.end(), more.begin() + 1, more.end());
}

// `place` turns a pair of stops into a position, while the stops themselves become the grain. The
// order of the corners decides which way the quads face, so swapping `us` and `vs` turns the grid
// over.
void AddGrid(Surface& surface, const Stops& us, const Stops& vs, const std::function<glm::vec3(float, float)>& place,
             int group = 0) {
    const auto corner = [&](size_t i, size_t j) { return Corner{place(us[i], vs[j]), {us[i], vs[j]}}; };
    for (size_t i = 0; i + 1 < us.size(); ++i)
        for (size_t j = 0; j + 1 < vs.size(); ++j)
            surface.AddQuad(corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j), group);
}

/// Turns every face of a convex shape around the origin outward, and lays the grain along its longest side.
void FinishConvex(Surface& surface, glm::vec3 size) {
    for (Face& face : surface.Faces) {
        // On a convex shape around the origin, an outward normal has a positive dot product with
        // any point of its face. This lets the callers build sides without minding their winding,
        // but it fails once the shape has been moved off the origin.
        if (glm::dot(face.Facing, face.Corners[0].Position) < 0) {
            std::swap(face.Corners[1], face.Corners[2]);
            face.Facing = -face.Facing;
        }
        const glm::vec3 facing = glm::abs(face.Facing);
        const int across = facing.x >= facing.y && facing.x >= facing.z ? 0 : facing.y >= facing.z ? 1 : 2;
        int u = (across + 1) % 3;
        int v = (across + 2) % 3;
        // `v` ends up as the longer of the two axes that lie in the face. For a size of (1, 2, 3),
        // a face looking along y gets u = x and v = z.
        if (size[u] > size[v])
            std::swap(u, v);
        for (Corner& corner : face.Corners)
            corner.Grain = {corner.Position[u], corner.Position[v]};
    }
}

// Takes the coordinates in cyclic order from `first`: with `first` = 2, `a` goes to z, `b` to x
// and `c` to y.
glm::vec3 OnAxes(int first, float a, float b, float c) {
    glm::vec3 point;
    point[first] = a;
    point[(first + 1) % 3] = b;
    point[(first + 2) % 3] = c;
    return point;
}

void AddBevels(Surface& box, glm::vec3 half, glm::vec3 inner, const std::array<Stops, 3>& stops) {
    for (const float s : {-1.0f, 1.0f}) {
        for (const float t : {-1.0f, 1.0f}) {
            for (int along = 0; along < 3; ++along) {
                const int b = (along + 1) % 3;
                const int c = (along + 2) % 3;
                // The strip starts on the rim of the flat face across `b` and ends on the rim of
                // the one across `c`. It uses the same stops along the edge as those faces do, so
                // their points coincide. Four sign pairs times three axes make the twelve edges.
                AddGrid(box, stops[static_cast<size_t>(along)], {0, 1}, [&](float u, float v) {
                    return OnAxes(along, u, s * glm::mix(half[b], inner[b], v), t * glm::mix(inner[c], half[c], v));
                });
            }
            // With `r` as the third sign, the loops reach the eight corners, each closed by one
            // triangle between the three flat faces that meet there.
            for (const float r : {-1.0f, 1.0f}) {
                const glm::vec3 sign(r, s, t);
                box.AddTriangle({sign * glm::vec3(half.x, inner.y, inner.z)},
                                {sign * glm::vec3(inner.x, half.y, inner.z)},
                                {sign * glm::vec3(inner.x, inner.y, half.z)});
            }
        }
    }
}

std::vector<glm::vec2> ArchLine(const Opening& opening, float cell) {
    constexpr int CURVE_STEPS = 12;
    // A curved arch has a fixed number of steps whatever its width, while a flat top is cut by the
    // cell size.
    const int steps = opening.Rise > 0 ? CURVE_STEPS : std::max(1, static_cast<int>(opening.Width / cell));
    std::vector<glm::vec2> line;
    for (int i = 0; i <= steps; ++i)
        line.push_back(opening.ArchPoint(static_cast<float>(i) / static_cast<float>(steps)));
    return line;
}

/// Fills the columns under or over the arch, with the rows of the wall beside them so that no seam opens.
void AddColumns(Surface& wall, const std::vector<glm::vec2>& arch, const Stops& rows,
                const std::function<glm::vec3(glm::vec2 archPoint, float y)>& place, int group) {
    const auto corner = [&](size_t i, size_t j) {
        const glm::vec3 position = place(arch[i], rows[j]);
        // The point's own x and y serve as grain, which matches the panels beside the opening,
        // where `AddGrid` is given x and y as its stops.
        return Corner{position, position};
    };
    for (size_t i = 0; i + 1 < arch.size(); ++i)
        for (size_t j = 0; j + 1 < rows.size(); ++j)
            wall.AddQuad(corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j), group);
}

void AddLining(Surface& wall, const Opening& opening, const std::vector<glm::vec2>& arch, const Stops& rows,
               const Stops& depths) {
    Stops jamb;
    // Relies on `Wall` having put the sill and the spring line among the rows as exact values;
    // otherwise the jambs would stop short of the arch.
    std::ranges::copy_if(rows, std::back_inserter(jamb),
                         [&](float y) { return y >= opening.Sill && y <= opening.Spring; });
    std::vector<glm::vec2> rim;
    for (const float y : jamb)
        rim.emplace_back(-opening.Width / 2, y);
    // The rim runs up the left jamb, over the arch from left to right and down the right jamb.
    // With a raised sill it then returns along the sill to close the loop; an opening that reaches
    // the floor stays open below.
    rim.insert(rim.end(), arch.begin(), arch.end());
    for (auto y = jamb.rbegin(); y != jamb.rend(); ++y)
        rim.emplace_back(opening.Width / 2, *y);
    if (opening.Sill > 0)
        for (auto point = arch.rbegin(); point != arch.rend(); ++point)
            rim.emplace_back(point->x, opening.Sill);
    // Each strip runs from the next rim point back to the current one, which makes the lining face
    // into the opening.
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        AddGrid(
            wall, {0, 1}, depths, [&](float u, float z) { return glm::vec3(glm::mix(rim[i + 1], rim[i], u), z); }, 1);
}

} // namespace

Surface Box(glm::vec3 size, float bevel, float cell) {
    const glm::vec3 half = size / 2.0f;
    // Limiting the bevel to 0.9 of the smallest half size keeps some flat face on each side. A
    // board of 1 by 1 by 0.1 with a bevel of 0.1 gets 0.045.
    const glm::vec3 inner = half - std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    const std::array stops = {Divide(-inner.x, inner.x, cell), Divide(-inner.y, inner.y, cell),
                              Divide(-inner.z, inner.z, cell)};
    Surface box;
    // The bevels go in first so that the loop below marks them, and not the flat faces, as edges.
    AddBevels(box, half, inner, stops);
    for (Face& face : box.Faces)
        face.IsEdge = true;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-half[axis], half[axis]})
            AddGrid(box, stops[static_cast<size_t>(axis + 1) % 3], stops[static_cast<size_t>(axis + 2) % 3],
                    [&](float u, float v) { return OnAxes(axis, side, u, v); });
    FinishConvex(box, size);
    // Raises the box to stand on y = 0. This has to follow `FinishConvex`, which needs the box
    // centred on the origin.
    box.ForEachCorner([&](Corner& corner) { corner.Position.y += half.y; });
    return box;
}

Surface Sheet(glm::vec2 size, float cell) {
    Surface sheet;
    AddGrid(sheet, Divide(-size.x / 2, size.x / 2, cell), Divide(-size.y / 2, size.y / 2, cell),
            [](float x, float z) { return glm::vec3(x, 0, z); });
    return sheet;
}

glm::vec2 Opening::ArchPoint(float share) const {
    const float half = Width / 2;
    if (Rise <= 0)
        return {glm::mix(-half, half, share), Spring};
    // Up to half the width, the rise gives half an ellipse, and a half circle when the two are
    // equal. `share` runs from the left end at 0 to the right end at 1.
    if (Rise <= half)
        return {-half * std::cos(share * glm::pi<float>()), Spring + Rise * std::sin(share * glm::pi<float>())};
    // A pointed arch is two arcs whose centres lie on the spring line.
    const float radius = (half * half + Rise * Rise) / Width;
    const float angle = std::asin(Rise / radius) * (1 - std::abs(2 * share - 1));
    const float x = radius * std::cos(angle) - (radius - half);
    return {share < 0.5f ? -x : x, Spring + radius * std::sin(angle)};
}

Surface Wall(glm::vec2 size, float cell, const std::optional<Opening>& opening, float depth, bool hasBack) {
    const auto upright = [](float x, float y) { return glm::vec3(x, y, 0); };
    Surface wall;
    if (!opening) {
        AddGrid(wall, Divide(-size.x / 2, size.x / 2, cell), Divide(0, size.y, cell), upright);
        return wall;
    }
    // The rows pass through the sill, the spring line and the crown, so the panels at the sides
    // share their heights with the columns and the lining. Sill 0.9, spring 2, no rise, height 3
    // and cell 1 give 0, 0.9, 2 and 3.
    Stops rows = {0};
    for (const float y : {opening->Sill, opening->Spring, opening->Spring + opening->Rise, size.y})
        Continue(rows, y, cell);
    AddGrid(wall, Divide(-size.x / 2, -opening->Width / 2, cell), rows, upright);
    AddGrid(wall, Divide(opening->Width / 2, size.x / 2, cell), rows, upright);

    const std::vector<glm::vec2> arch = ArchLine(*opening, cell);
    const float sill = opening->Sill;
    // Rows below the arch collapse onto it: under a top of 2.1, the rows 0, 1, 2, 2.5 and 3 become
    // 2.1, 2.1, 2.1, 2.5 and 3. The second call does the same below the sill.
    AddColumns(
        wall, arch, rows, [](glm::vec2 top, float y) { return glm::vec3(top.x, std::max(y, top.y), 0); }, 0);
    AddColumns(
        wall, arch, rows, [&](glm::vec2 top, float y) { return glm::vec3(top.x, std::min(y, sill), 0); }, 0);
    AddLining(wall, *opening, arch, rows, Divide(0, depth, cell));
    if (hasBack)
        AddColumns(
            wall, arch, rows,
            [&](glm::vec2 top, float y) { return glm::vec3(top.x, glm::clamp(y, sill, top.y), depth); }, 2);
    return wall;
}

std::vector<Surface> ArchStones(const Opening& opening, glm::vec2 thicknessAndDepth, int count, float bevel) {
    constexpr float NUDGE = 0.01f;
    // Takes the direction of the arch from two nearby points, one-sided at the ends, and turns it
    // a quarter left, which points away from the opening because the arch runs left to right.
    const auto outward = [&](float share) {
        const glm::vec2 along =
            opening.ArchPoint(std::min(share + NUDGE, 1.0f)) - opening.ArchPoint(std::max(share - NUDGE, 0.0f));
        return glm::normalize(glm::vec2(-along.y, along.x)) * thicknessAndDepth.x;
    };
    std::vector<Surface> stones;
    for (int i = 0; i < count; ++i) {
        const float from = static_cast<float>(i) / static_cast<float>(count);
        const float to = static_cast<float>(i + 1) / static_cast<float>(count);
        const glm::vec2 a = opening.ArchPoint(from);
        const glm::vec2 b = opening.ArchPoint(to);
        // Neighbouring stones compute their common joint from the same share, so their outlines
        // meet there before bevelling.
        stones.push_back(Extrusion({{a, 1}, {b, 1}, {b + outward(to), 1}, {a + outward(from), 1}}, thicknessAndDepth.y,
                                   {bevel, bevel}));
    }
    return stones;
}

Surface Rock(glm::vec3 size, int detail, const std::function<float()>& draw) {
    constexpr int FLATS = 14;
    constexpr float SUNK = 0.15f;
    Surface rock = Box(glm::vec3(2), 0, 2.0f / static_cast<float>(detail));
    // `Box` stands on y = 0, so its centre is brought down to the origin before the points are
    // pushed onto the unit sphere.
    rock.ForEachCorner([](Corner& corner) { corner.Position = glm::normalize(corner.Position - glm::vec3(0, 1, 0)); });
    for (int i = 0; i < FLATS; ++i) {
        // Each flat takes four draws, three for the direction and one for the distance. Points
        // beyond the plane are pulled straight back onto it: one at 1 with the plane at 0.7 moves
        // by 0.3.
        const glm::vec3 normal = glm::normalize(glm::vec3{draw(), draw(), draw()} - 0.5f);
        const float distance = glm::mix(0.55f, 0.9f, draw());
        rock.ForEachCorner([&](Corner& corner) {
            corner.Position -= normal * std::max(0.0f, glm::dot(corner.Position, normal) - distance);
        });
    }
    // Measured before any corner moves, since the cuts have shrunk the sphere unevenly. The
    // rescaling makes the rock fill `size` exactly, with 0.15 of its height below y = 0: a height
    // of 2 spans -0.3 to 1.7.
    const auto bounds = rock.Bounds();
    rock.ForEachCorner([&](Corner& corner) {
        const glm::vec3 share = (corner.Position - bounds[0]) / (bounds[1] - bounds[0]);
        corner.Position = (share - glm::vec3(0.5f, SUNK, 0.5f)) * size;
        corner.Grain *= size.x / 2;
    });
    return rock;
}

} // namespace bake::solid
