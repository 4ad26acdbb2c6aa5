#pragma once

#include "engine/core/Math.h"

#include <string>
#include <variant>

/// A finger, or the mouse with its left button, in screen pixels from the bottom left.
struct FingerEvent {
    enum class Change { Down, Move, Up };

    /// The mouse's; real fingers count from 0.
    static constexpr int MOUSE = -1;

    Change What = Change::Down;
    int Finger = 0;
    Vec2 Position{0};
};

/// A key or button by its name: "W", "Space", "Escape", "Left Shift", "Mouse.Right", "Pad.A", "Pad.Up".
struct ControlEvent {
    std::string Name;
    bool IsDown = true;
    /// The keyboard repeats a held key.
    bool IsRepeat = false;
};

/// A gamepad's stick, each axis from -1 to 1, y up.
struct StickEvent {
    enum class Side { Left, Right };

    Side Which = Side::Left;
    Vec2 Position{0};
};

/// Typed text, in UTF-8.
struct TextEvent {
    std::string Text;
};

/// All that a player's devices can tell the game.
using InputEvent = std::variant<FingerEvent, ControlEvent, StickEvent, TextEvent>;
