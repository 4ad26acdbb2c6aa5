#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pressable.h"

/// A button for fingers only, which acts once for each press.
class UISimpleButton : public Pressable {
public:
    Event<> onButtonPressed;

    void Describe(Fields& fields) override { fields("onButtonPressed", onButtonPressed); }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }

    void OnPointerDown(const PointerEvent&) override {
        if (!std::exchange(_isPressed, true))
            onButtonPressed.Raise();
    }
};
