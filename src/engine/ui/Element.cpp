/*
 * Works out an element's rectangle from its parent's, and moves it to a given screen point.
 */
#include "engine/ui/Element.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Placement.h"

void Element::Describe(Fields& fields) {
    fields("Anchor", Anchor);
    fields("Pivot", Pivot);
    fields("Position", Position);
    fields("Size", Size);
}

Vec2 Element::ScreenPosition() const {
    const Placement placement = Placement::Of(GetNode());
    return placement.ToScreen(placement.Local().At(PivotShares()));
}

void Element::SetScreenPosition(const Vec2& point) {
    const Node* parent = GetNode().Parent();
    const Placement room = parent ? Placement::Of(*parent) : Placement::OfScreen();
    // Both points are compared in the parent's space, where Position is measured.
    Position += room.ToLocal(point) - room.ToLocal(ScreenPosition());
}

Area Element::AreaWithin(const Area& room) const {
    // In a parent 300 wide, -20 gives 280, 0 gives 300 and -400 stops at 0.
    const auto length = [](float own, float parents) { return own > 0 ? own : std::max(0.0f, parents + own); };
    const Vec2 size(length(Size.x, room.Size().x), length(Size.y, room.Size().y));
    const Vec2 corner = room.At(SharesOf(Anchor)) + Position - size * PivotShares();
    return {corner, corner + size};
}
