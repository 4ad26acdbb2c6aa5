#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/SaveSetup.h"
#include "playtest/bench/Benchmarks.h"

namespace playtest {

namespace {

/// The key whose path ends with `name`, pressed as a finger would.
void TapKey(const std::string& name) {
    for (const Node* key : Onlooker::Keys()) {
        if (key->Path() != name && !key->Path().ends_with("/" + name))
            continue;
        const Vec2 point = Onlooker::ReachablePoint(*key).value();
        Input::Send(FingerEvent{FingerEvent::Change::Down, 0, point});
        Input::Send(FingerEvent{FingerEvent::Change::Up, 0});
        return;
    }
    std::string shown;
    for (const Node* key : Onlooker::Keys())
        shown += "\n" + key->Path();
    throw Failure("there is no key \"" + name + "\" among" + shown);
}

} // namespace

// The shop with a full bag draws two grids, sorts both lists and builds every hero's stock in its first frames.
void MeasureWindowOpen(Driver& driver) {
    constexpr int OPENINGS = 9;
    constexpr int FRAMES_OF_OPENING = 5;
    SaveSetup::CreateHero();
    SaveSetup::GiveAssortedItems(GameGlobals::MAX_BAG_ITEMS);
    driver.Launch("StartScreenScene");
    driver.Until("the start screen", [] { return Scene::Name() == "StartScreenScene"; });
    TapKey("Hero1");
    driver.Wait(1);

    std::vector<double> slowest;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        TapKey("Shop");
        Timings frames;
        for (int frame = 0; frame < FRAMES_OF_OPENING; ++frame)
            frames.Measure([&] { PlayAndDraw(driver); });
        slowest.push_back(frames.Slowest());
        driver.Wait(0.3);
        TapKey("ShopWindow/Frame/Close");
        driver.Wait(0.5);
    }
    std::ranges::sort(slowest);
    Report("window_open_ms", slowest[slowest.size() / 2]);
}

} // namespace playtest
