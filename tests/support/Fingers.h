/*
 * Turns a node's place on the screen or a control's name into the input events a player would
 * cause, and sends them to Input.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Placement.h"

/// Touches and keys for a test. They take effect in its next frame.
namespace Fingers {

inline Vec2 MiddleOf(const Node& node) {
    return Placement::Of(node).ScreenBounds().Center();
}

inline void Down(const Vec2& point, int finger = 0) {
    Input::Send(FingerEvent{FingerEvent::Change::Down, finger, point});
}

inline void Move(const Vec2& point, int finger = 0) {
    Input::Send(FingerEvent{FingerEvent::Change::Move, finger, point});
}

inline void Up(int finger = 0) {
    Input::Send(FingerEvent{FingerEvent::Change::Up, finger});
}

// Both events are sent before a frame can run, so the press and the release land in the same
// frame.
inline void Tap(const Node& node, int finger = 0) {
    Down(MiddleOf(node), finger);
    Up(finger);
}

inline void Hold(const std::string& control, bool isDown = true) {
    Input::Send(ControlEvent{control, isDown});
}

inline void Press(const std::string& control) {
    Hold(control);
    Hold(control, false);
}

} // namespace Fingers
