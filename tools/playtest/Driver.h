#pragma once

#include "engine/core/Files.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Application.h"

#include <functional>

namespace playtest {

/// The game did not do what was expected of it.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The options that every verb takes.
struct Settings {
    /// Empty for a temporary one.
    std::filesystem::path DataFolder;
    /// Where pictures with a relative path go.
    std::filesystem::path PictureFolder;
    std::uint64_t Seed = 1;
    glm::ivec2 Size{1280, 720};
};

/// The real game on a stepped clock, with a player's hands. It draws only when asked to.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double USUAL_PATIENCE_SECONDS = 30;

    /// Starts the engine with an empty scene.
    explicit Driver(Settings settings);
    ~Driver();

    /// Ends the game if it runs, and starts it as a player would, on the same saves.
    void Launch(const std::string& scene = {});
    /// The same, but with an empty scene.
    void Restart();

    /// A logged error raises a Failure.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Raises a Failure that names `what` when it has not come true in time.
    void Until(const std::string& what, const std::function<bool()>& isTrue, double patience = USUAL_PATIENCE_SECONDS);

    /// Holds a key, a mouse button or a pad button; 0 seconds is a quick press.
    void Press(const std::string& control, double seconds = 0);
    /// Puts a finger on a pixel, moves it evenly by `drag`, and lifts it.
    void Touch(Vec2 position, double seconds = 0, Vec2 drag = {});
    void PushStick(StickEvent::Side side, Vec2 direction, double seconds);
    void Type(const std::string& text);
    void MoveClockOn(double seconds);

    const Settings& GetSettings() const { return _settings; }
    Application& App() { return *_application; }

private:
    Settings _settings;
    TemporaryFolder _temporary;
    std::optional<Application> _application;
    std::uint64_t _launches = 0;
    int _errorsSeen = 0;
};

} // namespace playtest
