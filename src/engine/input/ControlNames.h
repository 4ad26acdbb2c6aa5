#pragma once

#include <array>
#include <string_view>

/// What the buttons of pad and mouse are called. Keys go by their place on a US keyboard, under SDL's names.
namespace ControlNames {

/// In the order of SDL's controller buttons.
inline constexpr std::array<std::string_view, 15> PAD_BUTTONS{"Pad.A",
                                                              "Pad.B",
                                                              "Pad.X",
                                                              "Pad.Y",
                                                              "Pad.Back",
                                                              "Pad.Guide",
                                                              "Pad.Start",
                                                              "Pad.LeftStick",
                                                              "Pad.RightStick",
                                                              "Pad.LeftShoulder",
                                                              "Pad.RightShoulder",
                                                              "Pad.Up",
                                                              "Pad.Down",
                                                              "Pad.Left",
                                                              "Pad.Right"};
inline constexpr std::array<std::string_view, 2> PAD_TRIGGERS{"Pad.LeftTrigger", "Pad.RightTrigger"};

// The left button is a finger.
inline constexpr std::string_view MOUSE_RIGHT = "Mouse.Right";
inline constexpr std::string_view MOUSE_MIDDLE = "Mouse.Middle";

bool IsKnown(std::string_view control);
bool IsOfPad(std::string_view control);
bool IsOfKeyboard(std::string_view control);

} // namespace ControlNames
