#include "engine/scene/Scene.h"
#include "playtest/bench/Benchmarks.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "world/arena/EnvironmentArenaManager.h"
#include "world/town/EnvironmentTownManager.h"

namespace playtest {

namespace {

constexpr int WARM_UP_FRAMES = 30;
constexpr int FRAMES = 300;

/// Opens a game scene as its opener would, with a hero of level 30, and waits until its manager stands.
template <class Manager>
void Enter(Driver& driver, std::string_view scene, const char* what) {
    StartWithHero(driver);
    Scene::Load(std::string(scene));
    driver.Until(what, [] { return Scene::FindAll<Manager>().size() == 1; });
    driver.Step(2);
}

/// The median and slowest frames of a scene that plays on by itself, the hero kept on his feet.
void MeasureFrames(Driver& driver, const std::string& name) {
    CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        PlayAndDraw(driver);
    Timings timings;
    for (int frame = 0; frame < FRAMES; ++frame) {
        record.SetCurrentHealth(record.MaxHealth());
        timings.Measure([&] { PlayAndDraw(driver); });
    }
    PlayAndDraw(driver);
    ShowFrame(driver, name);
    Report(name + "_frame_ms", timings.Median());
    Report(name + "_frame_p99_ms", timings.Percentile(0.99));
}

} // namespace

void MeasureTown(Driver& driver) {
    AdventureProgressManager::IsInTown = true;
    Enter<EnvironmentTownManager>(driver, SceneFlow::TOWN, "the town");
    MeasureFrames(driver, "town");
}

void MeasureArena(Driver& driver) {
    constexpr double ENEMIES_ENGAGED_SECONDS = 3.5;
    AdventureProgressManager::IsInDungeon = true;
    AdventureProgressManager::IsInArena = true;
    AdventureProgressManager::CurrentArenaTier = 1;
    Enter<EnvironmentArenaManager>(driver, SceneFlow::ARENA, "the arena");
    // The arena's blows are its own, far above a dungeon's of level 30: a hero of such vitality outlasts a frame of
    // them, so that every timed frame is of the fight and none of the fallen hero's window.
    constexpr int ARENA_VITALITY = 4000;
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    hero.BaseData->Vitality = ARENA_VITALITY;
    hero.RefreshStats();
    driver.Step(static_cast<int>(ENEMIES_ENGAGED_SECONDS * 60));
    MeasureFrames(driver, "arena");
}

} // namespace playtest
