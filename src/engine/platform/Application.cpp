/*
 * Brings the engine's static systems to a fresh state, then repeats one cycle: pump events,
 * update, draw, present, sleep. Update can also be called alone, with a time step of the caller's
 * choosing and no display. The data folder and the quit flag sit at file level, so the static
 * methods reach them without an instance.
 */
#include "engine/platform/Application.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/BoneAttachment.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto BACKGROUND_REST = std::chrono::milliseconds(100);
/// Waking a little early leaves the exact pace to the screen's refresh where there is one.
constexpr double FRAME_SLEEP_SHARE = 0.95;

std::filesystem::path dataFolder;
bool isQuitting = false;

} // namespace

Application::Application(Options options) : _options(std::move(options)) {
    dataFolder = _options.DataFolder;
    // The flag outlives an Application, so one left set would end the next Run at once.
    isQuitting = false;
    auto assetFolders = _options.ExtraAssetFolders;
    assetFolders.push_back(AssetFolder());
    Assets::SetFolders(std::move(assetFolders));

    Time::Reset();
    Random::Seed(_options.Seed);
    Input::Reset();
    Pointers::Reset();
    Audio::StartUp(_options.HasSound);
    Screen::SetSize(_options.Size);
    Screen::SetResolutionShare(1);
    Renderer::SetTextureLevel(0);
    try {
        if (_options.DisplayMode)
            OpenDisplay(*_options.DisplayMode);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what has been started is taken
        // down here.
        ShutDown();
        throw;
    }
}

Application::~Application() {
    ShutDown();
}

// Needs an open display, from Options::DisplayMode or an earlier Draw.
void Application::Run() {
    auto lastFrame = Clock::now();
    while (!isQuitting && _display->PumpEvents()) {
        if (_display->IsInBackground()) {
            Audio::Update(/*isResting=*/true);
            std::this_thread::sleep_for(BACKGROUND_REST);
            continue;
        }
        const auto now = Clock::now();
        Update(Seconds(now - std::exchange(lastFrame, now)).count());
        Draw();
        _display->Present();
        // Counted from the frame's start: at 60 frames a second it wakes 15.8 ms after `now`, and
        // a frame that took longer does not sleep.
        std::this_thread::sleep_until(now + Seconds(FRAME_SLEEP_SHARE / Screen::TargetFrameRate()));
    }
}

void Application::Update(double seconds) {
    // The scene that the last frame asked for arrives here, once that frame has been shown.
    Scene::FinishLoad();

    Time::BeginFrame(seconds);
    Input::BeginFrame();
    FrameLoop::RunFirstFrames();
    Pointers::Dispatch();

    // May run several times in a frame or not at all; the triggers look after each step has moved
    // things.
    while (Time::NextPhysicsStep()) {
        FrameLoop::Run(Phase::PhysicsStep);
        Physics::SenseTriggers();
    }
    FrameLoop::Run(Phase::Frame);
    Routine::ResumeDue();
    FrameLoop::Run(Phase::Animate);
    // Comes after Animate, so that attachments follow this frame's pose and not the last one's.
    BoneAttachment::FollowAll();
    FrameLoop::Run(Phase::AfterFrame);
    Audio::Update();

    Scene::DestroyDoomed();
    // Run again so that what was created during this frame has its first frame before it is drawn.
    FrameLoop::RunFirstFrames();
}

void Application::Draw() {
    if (!_display)
        OpenDisplay(Display::Mode::Offscreen);
    Renderer::BeginFrame();
    Interface::Draw(Renderer::Overlay());
    Renderer::EndFrame();
    Renderer::onFrameEnded.Raise();
    GlyphAtlas::Tidy();
}

void Application::Resize(glm::ivec2 size) {
    Screen::SetSize(size);
    // Without a display the size is only remembered, and OpenDisplay uses it later.
    if (_display)
        _display->Resize(size);
}

void Application::OpenDisplay(Display::Mode mode) {
    _display = std::make_unique<Display>(_options.Title, Screen::Size(), mode);
    Renderer::Start();
}

// The display goes last, because the OpenGL context that the renderer used goes with it. Also runs
// when no display was ever opened.
void Application::ShutDown() {
    Scene::Clear();
    Audio::ShutDown();
    Templates::Clear();
    GlyphAtlas::Clear();
    Renderer::Stop();
    Assets::SetFolders({});
    _display.reset();
}

std::filesystem::path Application::AssetFolder() {
    // A program in /opt/game/bin gets /opt/game/share/stonehall. The ".." is resolved in the text
    // alone, without following links.
    return (Display::ProgramFolder() / "../share/stonehall").lexically_normal();
}

const std::filesystem::path& Application::DataFolder() {
    return dataFolder;
}

void Application::Quit() {
    isQuitting = true;
}

bool Application::IsQuitting() {
    return isQuitting;
}
