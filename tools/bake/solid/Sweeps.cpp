// The primitives made by carrying a cut along a line: lofts, tubes and extrusions.
#include "bake/solid/Primitives.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace bake::solid {
namespace {

/// A line that bends by more than this keeps a hard edge there.
constexpr float CORNER_COSINE = 0.77f;
// Lengths and slants below this count as zero, and it stands in for divisors that would otherwise
// vanish.
constexpr float TINY = 1e-6f;

using Ring = std::vector<Corner>;

// Both rings must hold the same number of corners, since corner i of one is joined to corner i of
// the other. With `to` further along a tube, or higher up a loft, than `from`, the fronts face
// outward.
void JoinRings(Surface& surface, const Ring& from, const Ring& to, int group) {
    for (size_t i = 0; i + 1 < from.size(); ++i)
        surface.AddQuad(from[i], to[i], to[i + 1], from[i + 1], group);
}

void Wrap(Surface& surface) {
    for (Face& face : surface.Faces)
        face.IsWrapped = true;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The middle corner must turn left, and no other point still in play may lie inside the triangle
// or on its border. Points at exactly the place of a corner are passed over, so an outline that
// touches itself can still be cut there.
bool IsEar(const std::vector<glm::vec3>& points, const std::vector<size_t>& left, std::array<size_t, 3> ear) {
    const glm::vec2 a = points[ear[0]];
    const glm::vec2 b = points[ear[1]];
    const glm::vec2 c = points[ear[2]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](size_t index) {
               const glm::vec2 p = points[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Ear clipping of a counter-clockwise outline, the shortest cut first so that few slivers arise.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<glm::vec3>& points) {
    std::vector<size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        const auto earAt = [&](size_t i) {
            return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        // When no corner passes as an ear the first one is cut, so each round removes a point and
        // the loop ends. A square gives 4 - 2 = 2 triangles.
        size_t best = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < left.size(); ++i) {
            const auto ear = earAt(i);
            const float cut = glm::distance(glm::vec2(points[ear[0]]), glm::vec2(points[ear[2]]));
            if (cut < shortest && IsEar(points, left, ear)) {
                shortest = cut;
                best = i;
            }
        }
        // Read before the erase, because earAt looks into `left`, whose positions shift
        // afterwards.
        triangles.push_back(earAt(best));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

void MakeCounterClockwise(std::vector<glm::vec3>& outline) {
    const auto same = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < TINY; };
    // Neighbours at one place would make a side of no length, which Inset cannot normalize. The
    // first of them stays, along with its z.
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back()))
        outline.pop_back();
    if (outline.size() < 3)
        throw std::invalid_argument("an outline needs three points");
    // Twice the signed area, below zero for a clockwise outline. The left-turn test of IsEar, the
    // inward side in Inset and the winding of the rim all rest on this order.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
}

/// How far a point of the outline can travel in `direction` before it meets the far side.
float RoomAhead(const std::vector<glm::vec3>& outline, glm::vec2 from, glm::vec2 direction) {
    float room = INFINITY;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 start = outline[i];
        const glm::vec2 side = glm::vec2(outline[(i + 1) % outline.size()]) - start;
        const float slant = Cross(direction, side);
        // Solves from + direction * distance = start + side * share. From corner (0, 0) of a unit
        // square along (0.707, 0.707), the side at x = 1 gives distance 1.414 and share 1. A side
        // parallel to the ray divides by almost nothing, but the test below discards that result.
        const float distance = Cross(start - from, side) / slant;
        const float share = Cross(start - from, direction) / slant;
        // The least distance skips the sides that meet at `from` itself, and the slack in the
        // share keeps a ray from slipping between two sides at a corner. Without a hit the room
        // stays infinite.
        if (std::abs(slant) > TINY && distance > 1e-4f && share >= -1e-3f && share <= 1.001f)
            room = std::min(room, distance);
    }
    return room;
}

// Gives one point for each outline point, in the same order, so that Extrusion can pair them by
// index.
std::vector<glm::vec3> Inset(const std::vector<glm::vec3>& outline, float width) {
    constexpr float SHARPEST_MITRE = 0.4f;
    std::vector<glm::vec3> inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 here = outline[i];
        const glm::vec2 in = glm::normalize(here - glm::vec2(outline[(i + outline.size() - 1) % outline.size()]));
        const glm::vec2 out = glm::normalize(glm::vec2(outline[(i + 1) % outline.size()]) - here);
        const glm::vec2 along = glm::length(in + out) > TINY ? glm::normalize(in + out) : in;
        const glm::vec2 inward(-along.y, along.x);
        // Dividing by the cosine of half the turn moves the sides, not just the corners, by the
        // width: at a right angle 0.1 becomes 0.1 / 0.707 = 0.141. The limit holds sharp corners
        // to 2.5 times the width. An outline point's z scales its bevel.
        const float wanted = width * outline[i].z / std::max(glm::dot(along, in), SHARPEST_MITRE);
        // Less than half the room, so that points moving in from opposite sides stop short of each
        // other.
        inset.emplace_back(here + inward * std::min(wanted, RoomAhead(outline, here, inward) * 0.49f), 0);
    }
    return inset;
}

/// The radius at which a texture is not stretched: the usual one, adjusted so that it meets itself where it can.
float TextureRadius(const std::vector<Section>& sections, float tile) {
    // Mean radius times height, summed, so that the later division weighs each stretch by how tall
    // it is. The height starts above zero for the sake of flat shapes.
    float area = 0;
    float height = TINY;
    for (size_t i = 1; i < sections.size(); ++i) {
        const glm::vec2 radii = sections[i - 1].Radii + sections[i].Radii;
        area += (radii.x + radii.y) / 4 * std::abs(sections[i].Y - sections[i - 1].Y);
        height += std::abs(sections[i].Y - sections[i - 1].Y);
    }
    // A mean radius of 0.5 with a tile of 1 has a circumference of 3.14, so 3 repeats and a radius
    // of 3 / 6.283 = 0.477. Below half a tile the mean radius is kept.
    const float repeats = std::round(area / height * glm::two_pi<float>() / tile);
    return repeats >= 1 ? repeats * tile / glm::two_pi<float>() : area / height;
}

} // namespace

Surface Loft(const std::vector<Section>& sections, const Rounding& rounding) {
    const float textureRadius = TextureRadius(sections, rounding.Tile);
    // A ring has one corner more than it has sides. On a full turn the last lies on the first but
    // has its own grain, so the texture does not run backwards across the seam.
    const auto ringOf = [&](const Section& section, float travelled, bool isLevel) {
        Ring ring;
        for (int i = 0; i <= rounding.Sides; ++i) {
            const float angle =
                glm::radians(rounding.ArcDegrees) * static_cast<float>(i) / static_cast<float>(rounding.Sides);
            const glm::vec2 radii = section.Radii * (i % 2 == 1 ? 1 - rounding.Flutes : 1.0f);
            const glm::vec2 place = section.Centre + radii * glm::vec2(std::cos(angle), std::sin(angle));
            ring.push_back(
                {{place.x, section.Y, place.y}, isLevel ? place : glm::vec2(angle * textureRadius, travelled)});
        }
        return ring;
    };
    Surface surface;
    glm::vec2 lastDirection(0);
    float travelled = sections.front().Y;
    int group = 0;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section& from = sections[i];
        const Section& to = sections[i + 1];
        const glm::vec2 step((to.Radii.x + to.Radii.y - from.Radii.x - from.Radii.y) / 2, to.Y - from.Y);
        const float length = glm::length(step);
        const glm::vec2 direction = step / std::max(length, TINY);
        // The last direction starts at zero, so the first band opens group 1. A wall along (0, 1)
        // followed by a lid along (-1, 0) gives 0, which is below the limit, and the lid gets a
        // group of its own.
        group += glm::dot(direction, lastDirection) < CORNER_COSINE ? 1 : 0;
        const bool isLevel = std::abs(direction.y) < 0.1f;
        // Each band builds both its rings anew, because the bands on either side of a section may
        // lay their grain differently.
        JoinRings(surface, ringOf(from, travelled, isLevel), ringOf(to, travelled + length, isLevel), group);
        travelled += length;
        lastDirection = direction;
    }
    Wrap(surface);
    return surface;
}

Surface Tube(const std::vector<glm::vec4>& path, int sides, bool isClosed, float flatten) {
    std::vector<glm::vec4> points = path;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const size_t count = points.size();
    if (count < 2)
        throw std::invalid_argument("a path needs two points");
    const auto tangentAt = [&](size_t i) {
        const glm::vec3 before = points[i > 0 ? i - 1 : isClosed ? count - 1 : 0];
        const glm::vec3 after = points[i + 1 < count ? i + 1 : isClosed ? 0 : i];
        return glm::normalize(after - before);
    };
    // Tangents at the start and about a third of the way along give the normal of the plane in
    // which the path bends. A straight path has none, so an axis well away from its tangent is
    // taken.
    glm::vec3 across = glm::cross(tangentAt(0), tangentAt(count / 3 + 1 < count ? count / 3 + 1 : count - 1));
    if (glm::length(across) < 0.01f)
        across = std::abs(tangentAt(0).z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);

    std::vector<Ring> rings;
    float travelled = 0;
    // A closed path gets an extra ring at its first point, which carries the full length travelled
    // instead of 0.
    for (size_t i = 0; i < count + (isClosed ? 1 : 0); ++i) {
        const glm::vec4 point = points[i % count];
        const glm::vec3 tangent = tangentAt(i % count);
        // Straightening the previous ring's direction against the new tangent, rather than
        // choosing afresh, keeps the tube from twisting between rings.
        across = glm::normalize(across - tangent * glm::dot(across, tangent));
        travelled += i > 0 ? glm::distance(glm::vec3(point), glm::vec3(points[i - 1])) : 0;
        Ring& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
            // `flatten` scales the thickness along `across`, so a bent path with 0.5 becomes a
            // band half as thick out of its plane. The grain uses the first radius throughout, so
            // it does not slant where the tube widens.
            const glm::vec3 offset = glm::cross(tangent, across) * std::cos(angle) + across * std::sin(angle) * flatten;
            ring.push_back({glm::vec3(point) + offset * point.w, {angle * points[0].w, travelled}});
        }
    }
    Surface surface;
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        JoinRings(surface, rings[i], rings[i + 1], 0);
    if (!isClosed) {
        // Each cap joins an end ring to a ring shrunk to one point. The centre comes first here
        // and last at the other end, so both caps face outward.
        JoinRings(surface, Ring(rings.front().size(), {points.front()}), rings.front(), 1);
        JoinRings(surface, rings.back(), Ring(rings.back().size(), {points.back(), {0, travelled}}), 1);
    }
    Wrap(surface);
    return surface;
}

Surface Extrusion(std::vector<glm::vec3> outline, float depth, glm::vec2 bevel) {
    MakeCounterClockwise(outline);
    const std::vector<glm::vec3> inset = Inset(outline, bevel.x);
    const auto at = [](glm::vec2 point, float z) { return Corner{{point, z}, point}; };
    const float half = depth / 2;
    // With a depth of 1 and a bevel of 0.2 the rim ends at 0.5 - 0.2 = 0.3. The bevel stops at the
    // middle, so front and back cannot cross.
    const auto rimDepth = [&](size_t i) { return half - std::min(bevel.y * std::min(outline[i].z, 1.0f), half); };

    Surface front;
    // The cuts are found on the outline and applied to the inset, whose indices match.
    for (const auto& [a, b, c] : Triangulate(outline))
        front.AddTriangle(at(inset[a], half), at(inset[b], half), at(inset[c], half));
    Surface rim;
    float travelled = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        front.AddQuad(at(outline[i], rimDepth(i)), at(outline[next], rimDepth(next)), at(inset[next], half),
                      at(inset[i], half), 1, true);
        const float length = glm::distance(glm::vec2(outline[i]), glm::vec2(outline[next]));
        const auto onRim = [&](size_t index, float side, float along) {
            return Corner{{glm::vec2(outline[index]), side * rimDepth(index)}, {side * half, along}};
        };
        rim.AddQuad(onRim(i, -1, travelled), onRim(next, -1, travelled + length), onRim(next, 1, travelled + length),
                    onRim(i, 1, travelled), 2);
        travelled += length;
    }
    // Copied before the rim is added, since the rim already spans both halves.
    Surface back = front;
    back.Transform({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}});
    // The front uses groups 0 and 1 and the rim 2, so the back gets 3 and 4 and shades into
    // neither.
    for (Face& face : back.Faces)
        face.Group += 3;
    front.Append(back);
    front.Append(rim);
    return front;
}

// A Catmull-Rom curve through all the points; the fourth component is blended like the place. An
// open line needs at least one point.
std::vector<glm::vec4> Spline(const std::vector<glm::vec4>& points, int steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        return points[static_cast<size_t>(isClosed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    std::vector<glm::vec4> curve;
    for (int i = 0; i < count - (isClosed ? 0 : 1); ++i) {
        const glm::vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Doubling a point makes a sharp corner, and a span between two doubled points stays
        // straight. Such spans yield just their start, and Tube drops the repeats this leaves.
        const bool isStraight = b == c || (a == b && c == d);
        for (int step = 0; step < (isStraight ? 1 : steps); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Spans leave out their end, which the next one starts with, so an open line must add its last
    // point.
    if (!isClosed)
        curve.push_back(points.back());
    return curve;
}

} // namespace bake::solid
