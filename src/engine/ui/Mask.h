#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

#include <vector>

/// Cuts what is drawn on and under its node to the node's rectangle, or to the ellipse inside it.
class Mask : public Component {
public:
    bool IsRound = false;

    void Describe(Fields& fields) override;

    /// Anticlockwise.
    std::vector<Vec2> OutlineOf(const Area& area) const;
};
