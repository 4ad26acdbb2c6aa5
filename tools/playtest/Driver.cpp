/*
 * Runs the game in fixed frames of a sixtieth of a second and sends it input events between them.
 * Waits, presses, touches, stick pushes and typing all end in Step, which is where frames pass and
 * where a newly logged error becomes a Failure. A restart replaces the Application, but the
 * settings, the saves and the simulated time carry over.
 */
#include "playtest/Driver.h"

#include "app/Game.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <utility>

namespace playtest {

namespace {

/// Noon on 1 January 2030.
constexpr std::int64_t FIRST_LAUNCH_TICKS = 640'290'960'000'000'000;
/// What a press opens has been made, has had its first frame and is laid out by then.
constexpr int SETTLING_FRAMES = 2;

// At least one frame, so even a press of 0 seconds is held for a frame; 0.5 seconds gives 30.
int FramesIn(double seconds) {
    return std::max(1, RoundToInt(seconds / Driver::FRAME_SECONDS));
}

/// Saves that the same seed has played on before must not be given the same GUIDs again.
std::uint64_t SeedOfSaves(const std::filesystem::path& folder) {
    // XOR makes the result independent of the order in which the files are listed. A folder
    // without files gives 0, which leaves the seed as it was set.
    std::uint64_t seed = 0;
    for (const std::string& file : ListFiles(folder))
        seed ^= std::hash<std::string>()(ReadFile(folder / file));
    return seed;
}

} // namespace

Driver::Driver(Settings settings) : _settings(std::move(settings)), _errorsSeen(Log::ErrorCount()) {
    if (_settings.DataFolder.empty())
        _settings.DataFolder = _temporary.Path();
    // Comes after the choice of the folder, whose saves it reads.
    _settings.Seed += SeedOfSaves(_settings.DataFolder);
    Game::RegisterComponents();
    // Restart reads the clock and carries it over, so the first time has to be set before it.
    LocalClock::Simulate(FIRST_LAUNCH_TICKS);
    Restart();
}

Driver::~Driver() {
    LocalClock::Simulate(std::nullopt);
}

void Driver::Launch(const std::string& scene) {
    Restart();
    Game::Launch(scene);
}

void Driver::Restart() {
    // Taken before the teardown and set again at the end, so a restart costs no game time.
    const std::int64_t ticks = LocalClock::Ticks();
    // Without this, emplace would destroy the old application only after ResetState.
    _application.reset();
    Game::ResetState();
    // The launch number fills the upper 32 bits: seed 1 gives 1, then 4294967297, so a relaunch
    // does not repeat the last one's seed.
    _application.emplace(Application::Options{.Title = Game::TITLE,
                                              .DataFolder = _settings.DataFolder,
                                              .Size = _settings.Size,
                                              .Seed = _settings.Seed + (_launches++ << 32)});
    LocalClock::Simulate(ticks);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _application->Update(FRAME_SECONDS);
        // The new count is stored before the throw, so one error fails one step and not the next
        // as well.
        if (std::exchange(_errorsSeen, Log::ErrorCount()) != Log::ErrorCount())
            throw Failure("the game logged an error");
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::Until(const std::string& what, const std::function<bool()>& isTrue, double patience) {
    // Tested before the first frame and again after the last, so what is already true costs no
    // time. 30 seconds allow 1800 frames.
    for (int frames = FramesIn(patience); !isTrue(); --frames) {
        if (frames == 0)
            throw Failure(fmt::format("waited {} s in vain for {}", patience, what));
        Step();
    }
}

void Driver::Press(const std::string& control, double seconds) {
    if (!Input::IsKnownControl(control))
        throw Failure(fmt::format("there is no control \"{}\"", control));
    Input::Send(ControlEvent{control, true});
    Wait(seconds);
    Input::Send(ControlEvent{control, false});
    Step(SETTLING_FRAMES);
}

void Driver::Touch(Vec2 position, double seconds, Vec2 drag) {
    using Change = FingerEvent::Change;
    Input::Send(FingerEvent{Change::Down, 0, position});
    Step();
    const int frames = FramesIn(seconds);
    // The share runs up to exactly 1, so the last move lands where the finger lifts; 0.1 seconds
    // gives six moves of a sixth each.
    for (int frame = 1; frame <= frames; ++frame) {
        if (drag != Vec2(0))
            Input::Send(FingerEvent{Change::Move, 0, position + drag * (static_cast<float>(frame) / frames)});
        Step();
    }
    Input::Send(FingerEvent{Change::Up, 0, position + drag});
    Step(SETTLING_FRAMES);
}

void Driver::PushStick(StickEvent::Side side, Vec2 direction, double seconds) {
    Input::Send(StickEvent{side, direction});
    Wait(seconds);
    Input::Send(StickEvent{side});
    Step();
}

void Driver::Type(const std::string& text) {
    Input::Send(TextEvent{text});
    Step(SETTLING_FRAMES);
}

// Plays no frame; the game meets the new time at its next step.
void Driver::MoveClockOn(double seconds) {
    LocalClock::Simulate(LocalClock::Ticks() + TimeSpan::FromSeconds(seconds).Ticks);
}

} // namespace playtest
