#pragma once

#include "engine/core/Math.h"

/// An upright rectangle, y up.
struct Area {
    Vec2 Min{0};
    Vec2 Max{0};

    static Area Around(const Vec2& center, const Vec2& size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    /// The point at these shares of the width and height, from the bottom left.
    Vec2 At(const Vec2& shares) const { return Min + Size() * shares; }

    bool Contains(const Vec2& point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    /// Rectangles that only touch do not.
    bool Overlaps(const Area& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
};

/// One of nine points of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where the point lies, as shares of the width and height from the bottom left.
inline Vec2 SharesOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}
