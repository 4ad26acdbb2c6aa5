#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// What a finger did, in screen pixels.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position{0};
    /// Since its last event.
    Vec2 Movement{0};
};

/// Makes its node's rectangle catch fingers. The front-most such node gets the pointer callbacks, on all its
/// components; drag and up go to the node that got the down.
class PointerTarget : public Component {};
