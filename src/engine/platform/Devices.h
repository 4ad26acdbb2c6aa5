#pragma once

union SDL_Event;
struct SDL_Window;

/// Turns SDL's events of touch screen, mouse, keyboard and gamepads into InputEvents.
class Devices {
public:
    static void Open();
    static void Translate(const SDL_Event& event, SDL_Window& window);
};
