#pragma once

#include "engine/ui/Area.h"

class Node;

/// Where an interface node's rectangle lies on the screen just now. It is worked out when asked for, so never stale.
struct Placement {
    /// In the node's own units, whose origin is the rectangle's middle.
    Vec2 Size{0};
    /// From those units to screen pixels.
    Mat4 Matrix{1};

    static Placement Of(const Node& node);
    static Placement OfScreen();
    /// That of a child of the node that has this one.
    Placement OfChild(const Node& child) const;

    Area Local() const { return Area::Around({0, 0}, Size); }
    Vec2 ToScreen(const Vec2& local) const { return Matrix * Vec4(local, 0, 1); }
    Vec2 ToLocal(const Vec2& screen) const { return glm::inverse(Matrix) * Vec4(screen, 0, 1); }
    float PixelsPerUnit() const { return glm::length(Vec2(Matrix[1])); }

    bool Contains(const Vec2& screen) const { return Local().Contains(ToLocal(screen)); }
    /// The upright box around it, or around a part of it, in screen pixels.
    Area ScreenBounds() const { return ScreenBounds(Local()); }
    Area ScreenBounds(const Area& part) const;
};
