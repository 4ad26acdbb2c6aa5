#include "engine/scene/Scene.h"
#include "playtest/bench/Benchmarks.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"

#include <fstream>

namespace playtest {

namespace {

/// A figure of this process's memory as the system keeps it, in megabytes: "VmRSS" now, "VmHWM" at its peak.
double MemoryFigure(std::string_view name) {
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == std::string(name) + ":" && status >> kilobytes)
            return kilobytes / KILOBYTES_PER_MEGABYTE;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw Failure("the system does not tell this process's memory");
}

} // namespace

// The levels go round the areas that have their own pieces, so that by the tenth load every kind of room has been
// seen and drawn: what grows after that is kept where it should have been let go.
void MeasureMemory(Driver& driver) {
    constexpr int LOADS = 60;
    constexpr int FIRST_COUNTED_LOAD = 10;
    constexpr int AREAS_WITH_PIECES = 5;
    constexpr int LEVELS = 5;
    constexpr int FRAMES_IN_LEVEL = 30;
    StartWithHero(driver);
    AdventureProgressManager::IsInDungeon = true;

    double counted = 0;
    for (int load = 1; load <= LOADS; ++load) {
        AdventureProgressManager::CurrentArea = 1 + load % AREAS_WITH_PIECES;
        AdventureProgressManager::CurrentLevel = 1 + load / AREAS_WITH_PIECES % LEVELS;
        Scene::Load(std::string(SceneFlow::DUNGEON));
        driver.Step();
        driver.Until("the dungeon", [] { return EnvironmentDungeonMovementManager::Find() != nullptr; });
        for (int frame = 0; frame < FRAMES_IN_LEVEL; ++frame)
            PlayAndDraw(driver);
        if (load == FIRST_COUNTED_LOAD)
            counted = MemoryFigure("VmRSS");
    }
    Report("memory_growth_mb", MemoryFigure("VmRSS") - counted);
    Report("peak_memory_mb", MemoryFigure("VmHWM"));
}

} // namespace playtest
