/*
 * Works out the slot of one child in a row, column or grid. Nothing is kept between calls: each
 * gathers the siblings anew, measures the block they fill and the child's offset in it, and
 * SlotInBlock turns these into an area. The child must have a parent.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Element.h"

namespace {

/// The children that take up room. A hidden one that is asked about counts, so that it has the place it would get.
std::vector<Node*> ActiveSiblings(const Node& child) {
    std::vector<Node*> siblings = child.Parent()->Children();
    std::erase_if(siblings, [&](const Node* sibling) { return !sibling->IsActive() && sibling != &child; });
    return siblings;
}

float OwnLength(const Node& node, int axis) {
    const auto* element = node.GetComponent<Element>();
    return element ? std::max(0.0f, element->Size[axis] * std::abs(node.LocalScale()[axis])) : 0;
}

/// The slot that starts `offset` right of and below the top left corner of a block gathered in the room.
Area SlotInBlock(const Area& room, Anchor gather, const Vec2& block, const Vec2& offset, const Vec2& size) {
    // y grows upwards but offset.y counts downwards, hence the turn from the block's top.
    const Vec2 corner =
        room.Min + (room.Size() - block) * SharesOf(gather) + Vec2(offset.x, block.y - offset.y - size.y);
    return {corner, corner + size};
}

} // namespace

void Layout::Describe(Fields& fields) {
    fields("Spacing", Spacing);
    fields("Margin", Margin);
    fields("Gather", Gather);
}

Area Layout::SlotInLine(const Node& child, const Area& room, int axis) const {
    const std::vector<Node*> siblings = ActiveSiblings(child);
    // Starts one Spacing short, as n children have n - 1 gaps. In a room of 100 with Spacing 10,
    // lengths 30, 0 and 0 give 50 fixed, so the two sharers get 25 each.
    float fixedLength = -Spacing;
    int sharers = 0;
    for (const Node* sibling : siblings) {
        const float length = OwnLength(*sibling, axis);
        fixedLength += length + Spacing;
        sharers += length == 0;
    }
    const float share = std::max(0.0f, room.Size()[axis] - fixedLength) / std::max(sharers, 1);

    Vec2 block = room.Size();
    block[axis] = fixedLength + share * sharers;
    Vec2 size = room.Size();
    Vec2 offset(0);
    for (const Node* sibling : siblings) {
        const float length = OwnLength(*sibling, axis);
        size[axis] = length > 0 ? length : share;
        if (sibling == &child)
            break;
        offset[axis] += size[axis] + Spacing;
    }
    return SlotInBlock(room, Gather, block, offset, size);
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("Columns", Columns);
    fields("Cell", Cell);
}

Area Grid::Arrange(const Node& child, const Area& room) const {
    const std::vector<Node*> siblings = ActiveSiblings(child);
    const auto index = static_cast<int>(std::ranges::find(siblings, &child) - siblings.begin());
    const int columns = std::max(Columns, 1);
    // Rounded up: 5 children in 2 columns take 3 rows.
    const Vec2 counts(columns, (std::ssize(siblings) + columns - 1) / columns);

    // One Spacing is added since each cell but the last has a gap after it: 100 wide with Spacing
    // 10 and 2 columns gives 110 / 2 - 10 = 45.
    const Vec2 share = (room.Size() + Spacing) / counts - Spacing;
    const Vec2 cell(Cell.x > 0 ? Cell.x : share.x, Cell.y > 0 ? Cell.y : share.y);
    const Vec2 pitch = cell + Spacing;
    return SlotInBlock(room, Gather, pitch * counts - Spacing, pitch * Vec2(index % columns, index / columns), cell);
}
