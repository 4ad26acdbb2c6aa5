#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pressable.h"

/// A key that acts when the finger that pressed it is lifted over it.
class Button : public Pressable {
public:
    Event<> onClick;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerExit(const PointerEvent&) override { _isPressed = false; }
    void OnPointerUp(const PointerEvent& pointer) override;
};
