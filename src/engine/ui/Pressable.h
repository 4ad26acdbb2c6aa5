#pragma once

#include "engine/ui/PointerTarget.h"

/// Any key on the screen. It is drawn a little sunken while it is held.
class Pressable : public PointerTarget {
public:
    bool IsPressed() const { return _isPressed; }

    void OnDisable() override { _isPressed = false; }

protected:
    bool _isPressed = false;
};
