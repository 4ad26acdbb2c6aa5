/*
 * Tells pad, mouse and keyboard names apart by prefix and checks that a name exists.
 */
#include "engine/input/ControlNames.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <string>

namespace ControlNames {

bool IsKnown(std::string_view control) {
    // SDL ignores case when it looks up a name, so the name must come back unchanged: "space"
    // returns as "Space" and fails.
    if (IsOfKeyboard(control))
        return !control.empty() &&
               control == SDL_GetScancodeName(SDL_GetScancodeFromName(std::string(control).c_str()));
    return std::ranges::count(PAD_BUTTONS, control) || std::ranges::count(PAD_TRIGGERS, control) ||
           control == MOUSE_RIGHT || control == MOUSE_MIDDLE;
}

bool IsOfPad(std::string_view control) {
    return control.starts_with("Pad.");
}

bool IsOfKeyboard(std::string_view control) {
    return !IsOfPad(control) && !control.starts_with("Mouse.");
}

} // namespace ControlNames
