#pragma once

#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

/// Turns SDL's events of touch screen, mouse, keyboard and gamepads into InputEvents.
class Devices {
public:
    /// For finding out why a gamepad does not work.
    struct PadReport {
        std::string Platform;
        std::string Name;
        /// The controls that are in use just now and that no mapping knows.
        std::vector<int> UnmappedAxes;
        std::vector<int> UnmappedButtons;
    };

    /// On the first gamepad, if there is one.
    static PadReport ReportOnPad();

    static void Open();
    static void Translate(const SDL_Event& event, SDL_Window& window);
};
