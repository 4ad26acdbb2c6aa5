#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

#include <optional>

/// The rectangle of an interface node inside its parent's. A node without one fills its parent. The node's own local
/// position shifts it further, its scale grows it from the pivot, and its roll turns it about its middle.
class Element : public Component {
public:
    /// The point of the parent that it holds on to.
    ::Anchor Anchor = ::Anchor::Center;
    /// The point of its own that lies there; the same one unless set.
    std::optional<::Anchor> Pivot;
    /// The anchored position: from anchor to pivot, y up.
    Vec2 Position{0};
    /// A length of 0 or less is the parent's, less that much.
    Vec2 Size{0};

    void Describe(Fields& fields) override;

    /// Where its pivot is, in screen pixels.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(const Vec2& point);

    Vec2 PivotShares() const { return SharesOf(Pivot.value_or(Anchor)); }
    Area AreaWithin(const Area& room) const;
};
