#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

/// The state of the player's devices in this frame. A press shorter than a frame still counts as held for one.
/// Ask for named buttons, which config/input.yaml binds to controls; ask for a control only where it is fixed.
class Input {
public:
    /// While a text field has the focus, the keyboard holds and presses nothing.
    static bool IsButtonHeld(std::string_view button);
    static bool WasButtonPressed(std::string_view button);
    /// Its controls count as let go until they are pressed anew, so that one press does only one thing.
    static void UseUp(std::string_view button);
    static bool IsHeld(std::string_view control);
    static bool WasPressed(std::string_view control);

    /// With the dead zone taken out. All gamepads act as one.
    static Vec2 LeftStick();
    /// The buttons for turning and for looking up and down push it too.
    static Vec2 RightStick();

    /// What the fingers did since the last frame, in order.
    static const std::vector<FingerEvent>& FingerEvents();

    /// For text fields: this frame's typed text (TextEvent) and key presses with their repeats (ControlEvent), in
    /// order.
    static const std::vector<InputEvent>& Typing();
    static void SetTextFocus(bool hasFocus);
    static bool HasTextFocus();

    static bool IsKnownControl(std::string_view control);

    // For the platform, and for whatever plays in its place.
    /// Takes effect at the start of the next frame.
    static void Send(InputEvent event);
    /// Lifts every finger, key and stick, as when the window loses the focus.
    static void ReleaseAll();
    /// Forgets all state and reads the bindings.
    static void Reset();
    static void BeginFrame();
};
