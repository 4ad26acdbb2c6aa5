/*
 * Reads outlines written as text and turns them into dense lists of points. ReadPath parses the
 * words into knots, adds the mirrored half if asked, and has Smoothed run cubic curves through
 * them. PointAt and AcrossAt sample an open path, and Stroke uses both to give such a path a
 * width.
 */
#include "bake/portrait/Outline.h"

#include "engine/core/Text.h"

namespace bake::portrait {

namespace {

constexpr int STEPS_A_SPAN = 8;
constexpr int STEPS_AN_OVAL = 28;
constexpr int STEPS_A_STROKE = 36;

struct Knot {
    Vec3 Position{0};
    bool IsCorner = false;
};

// "12,40,3!" gives (12, 40, 3) as a corner. With two numbers z stays 0. The count is checked
// before the first number is stored.
Knot ReadKnot(std::string_view word, const DataNode& text) {
    Knot knot{.IsCorner = word.ends_with('!')};
    const auto numbers = Split(word.substr(0, word.find('!')), ',');
    for (std::size_t axis = 0; axis < numbers.size(); ++axis) {
        const auto number = ParseNumber<float>(numbers[axis]);
        if (!number || numbers.size() < 2 || numbers.size() > 3)
            text.Fail("'" + std::string(word) + "' is no point");
        knot.Position[static_cast<int>(axis)] = *number;
    }
    return knot;
}

Path Smoothed(const std::vector<Knot>& knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    const auto knot = [&](int index) {
        // A closed path wraps round, so knot -1 is the last one. An open path repeats its end
        // knots, so the curve there takes its direction from the one neighbour.
        return knots[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    Path path;
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        const Vec3 from = knot(span).Position;
        const Vec3 to = knot(span + 1).Position;
        const auto handle = [&](int index) {
            const Vec3 through = knot(index + 1).Position - knot(index - 1).Position;
            // A smooth knot's handle runs parallel to the line between its neighbours, so the
            // curve passes without a kink. A corner's handle points along the span, and two
            // corners in a row give a straight line.
            return knot(index).IsCorner ? (to - from) / 3.0f : Normalized(through) * glm::distance(from, to) / 3.0f;
        };
        // Stops short of the span's end, where the next span starts. Four knots give 32 points
        // when closed, and 24 plus the last knot when open.
        for (int step = 0; step < STEPS_A_SPAN; ++step) {
            const float t = static_cast<float>(step) / STEPS_A_SPAN;
            const float s = 1 - t;
            path.push_back(from * (s * s * s) + (from + handle(span)) * (3 * s * s * t) +
                           (to - handle(span + 1)) * (3 * s * t * t) + to * (t * t * t));
        }
    }
    if (!closed)
        path.push_back(knots.back().Position);
    return path;
}

} // namespace

Path ReadPath(const DataNode& text, bool closed, bool symmetric) {
    const auto words = Split(text.Text(), ' ');
    if (words.size() == 3 && words[0] == "oval")
        return Oval(ReadKnot(words[1], text).Position, ReadKnot(words[2], text).Position);
    if (words.size() < 2)
        text.Fail("a path needs two points or more");

    std::vector<Knot> knots;
    for (const std::string_view word : words)
        knots.push_back(ReadKnot(word, text));
    // The first and last knots lie on the middle line and are not repeated: A B C D gains C and B
    // mirrored. The check for two words above keeps the subtraction from wrapping.
    for (std::size_t index = symmetric ? knots.size() - 2 : 0; index > 0; --index)
        knots.push_back({knots[index].Position * Vec3(-1, 1, 1), knots[index].IsCorner});
    return Smoothed(knots, closed);
}

Path Oval(Vec3 center, Vec2 radii) {
    Path path;
    for (int step = 0; step < STEPS_AN_OVAL; ++step) {
        const float angle = 2 * PI * static_cast<float>(step) / STEPS_AN_OVAL;
        path.push_back(center + Vec3(radii.x * std::cos(angle), radii.y * std::sin(angle), 0));
    }
    return path;
}

Path Mirrored(Path path) {
    for (Vec3& point : path)
        point.x = -point.x;
    return path;
}

Vec3 PointAt(const Path& path, float share) {
    const float place = Clamp01(share) * static_cast<float>(path.size() - 1);
    const auto before = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return glm::mix(path[before], path[before + 1], place - static_cast<float>(before));
}

// PointAt limits shares to 0 to 1, so near an end the direction is taken from a shorter stretch on
// one side.
Vec3 AcrossAt(const Path& path, float share) {
    constexpr float REACH = 0.03f;
    const Vec3 along = PointAt(path, share + REACH) - PointAt(path, share - REACH);
    return Normalized(Vec3(-along.y, along.x, 0));
}

// Runs down one side and back up the other, so the 74 points form one closed outline.
Path Stroke(const Path& spine, const std::function<float(float)>& width) {
    Path outline(2 * (STEPS_A_STROKE + 1));
    for (int step = 0; step <= STEPS_A_STROKE; ++step) {
        const float share = static_cast<float>(step) / STEPS_A_STROKE;
        const Vec3 half = AcrossAt(spine, share) * (width(share) / 2);
        outline[step] = PointAt(spine, share) + half;
        outline[outline.size() - 1 - step] = PointAt(spine, share) - half;
    }
    return outline;
}

} // namespace bake::portrait
