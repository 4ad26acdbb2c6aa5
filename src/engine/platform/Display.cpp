/*
 * Opens SDL's video, a window and an OpenGL ES context in that order, and closes them in reverse.
 * PumpEvents is meant for each frame: it first brings Screen and SDL's text input and screen saver
 * into line with each other's state, then passes the waiting events to Devices. Failures become
 * FatalErrors that carry SDL's own message where it has one.
 */
#include "engine/platform/Display.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <utility>

namespace {

constexpr int DEPTH_BITS = 24;

// Call it straight after the SDL call that failed, before another one replaces the message.
[[noreturn]] void Fail(std::string_view what) {
    throw FatalError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back on drivers that show nothing; a player who did not ask for one is better served by an error.
bool IsUnaskedStandIn() {
    // Valid only once video has started: before that the driver's name is null, which a
    // string_view cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable, and Open sets it for Offscreen, so both
    // count as asking.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

std::filesystem::path TakePath(char* path, std::string_view what) {
    if (!path)
        Fail(fmt::format("cannot find {}", what));
    // SDL allocated the string, so SDL_free releases it, after the returned path has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    return path;
}

} // namespace

Display::Display(const std::string& title, glm::ivec2 size, Mode mode) {
    try {
        Open(title, size, mode);
    } catch (...) {
        // The destructor does not run when the constructor throws, so a half-opened display is
        // closed here.
        Close();
        throw;
    }
}

Display::~Display() {
    Close();
}

void Display::Open(const std::string& title, glm::ivec2 size, Mode mode) {
    if (mode == Mode::Offscreen) {
        // Must come before video starts, and the override priority beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning an interrupt into a quit event, which would go unseen where
        // nobody pumps events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
    // Starting video succeeded here, so there is no SDL error to add.
    if (IsUnaskedStandIn())
        throw FatalError("there is no display to open a window on");

    // SDL reads these attributes when it creates the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("this display does not offer OpenGL ES 3");

    // Offscreen frames do not wait for a screen's refresh; the others do.
    SDL_GL_SetSwapInterval(mode == Mode::Offscreen ? 0 : 1);
    if (mode != Mode::Offscreen) {
        SDL_SetWindowMinimumSize(_window, Screen::SMALLEST.x, Screen::SMALLEST.y);
        Devices::Open();
    }
    FollowGameState();
}

// Either pointer may be null after a failed Open. SDL_Quit ends every SDL subsystem, not video
// alone.
void Display::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool Display::PumpEvents() {
    FollowGameState();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING)
            return false;
        // A key let go while another window has the focus sends no release here, so it would stay
        // held.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::ReleaseAll();
        Devices::Translate(event, *_window);
    }
    _isInBackground = SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    return true;
}

void Display::FollowGameState() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // Kept to at least 1 each way, so that Screen never reports an empty surface.
    Screen::SetSize(glm::max(size, 1));

    // SDL is told only when the state differs, not at each frame.
    if (Input::HasTextFocus() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::HasTextFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
    Screen::IsSleepAllowed() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Display::Resize(glm::ivec2 size) {
    // An offscreen window keeps the surface that it was made with, so the context moves on to a new window.
    SDL_Window* window = SDL_CreateWindow(SDL_GetWindowTitle(_window), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_GetWindowFlags(_window));
    if (!window || SDL_GL_MakeCurrent(window, _context) != 0)
        Fail("cannot resize the window");
    // The context has already moved to the new window, so the old one can go.
    SDL_DestroyWindow(std::exchange(_window, window));
    SDL_GL_MakeCurrent(_window, _context);
}

void Display::Present() {
    SDL_GL_SwapWindow(_window);
}

std::filesystem::path Display::ProgramFolder() {
    return TakePath(SDL_GetBasePath(), "the program's folder");
}

std::filesystem::path Display::UserDataFolder(const std::string& name) {
    // Completes "cannot find ..." in TakePath's error; SDL_GetPrefPath creates the folder if
    // needed.
    return TakePath(SDL_GetPrefPath("", name.c_str()), "or make a folder for the saves");
}
