#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

/// Gives each active child a slot, which then stands in for the parent's rectangle.
class Layout : public Component {
public:
    float Spacing = 0;
    /// Kept free at the sides, and at top and bottom.
    Vec2 Margin{0};
    /// Where the slots gather when they leave room.
    Anchor Gather = Anchor::Center;

    void Describe(Fields& fields) override;

    Area SlotOf(const Node& child, const Area& room) const {
        return Arrange(child, {room.Min + Margin, room.Max - Margin});
    }

protected:
    virtual Area Arrange(const Node& child, const Area& room) const = 0;

    /// The child's slot in a line along x (0) or y (1). Children with no length of their own share what is left.
    Area SlotInLine(const Node& child, const Area& room, int axis) const;
};

/// Children from left to right.
class Row : public Layout {
protected:
    Area Arrange(const Node& child, const Area& room) const override { return SlotInLine(child, room, 0); }
};

/// Children from top to bottom.
class Column : public Layout {
public:
    Column() { Gather = Anchor::Top; }

protected:
    Area Arrange(const Node& child, const Area& room) const override { return SlotInLine(child, room, 1); }
};

/// Children in equal cells, row by row from the top left.
class Grid : public Layout {
public:
    int Columns = 1;
    /// A length of 0 shares out the room.
    Vec2 Cell{0};

    void Describe(Fields& fields) override;

protected:
    Area Arrange(const Node& child, const Area& room) const override;
};
