#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

class Painter;

/// Something drawn in its node's rectangle while it is enabled: in the order of the components, then the children.
class Graphic : public Component {
public:
    /// Multiplies all that it draws.
    Color Tint{1};

    virtual void Draw(Painter& painter, const Area& area) = 0;
};
