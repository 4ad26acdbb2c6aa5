#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>

struct SDL_Window;

/// The window with its OpenGL ES 3 context, and the devices whose events arrive through it.
class Display {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Raises a FatalError when there is no display or no OpenGL ES 3.
    Display(const std::string& title, glm::ivec2 size, Mode mode);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Hands what the devices have sent to Input. False once the player or the system has asked the game to end.
    bool PumpEvents();
    /// Minimised, or behind another app on a phone.
    bool IsInBackground() const { return _isInBackground; }
    void Present();
    void Resize(glm::ivec2 size);

    static std::filesystem::path ProgramFolder();
    /// The folder that the system gives a program of this name for its data.
    static std::filesystem::path UserDataFolder(const std::string& name);

private:
    void Open(const std::string& title, glm::ivec2 size, Mode mode);
    void Close();
    void FollowGameState();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isInBackground = false;
};
