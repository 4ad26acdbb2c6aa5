#pragma once

#include "playtest/bench/Bench.h"

namespace playtest {

struct Benchmark {
    std::string Name;
    /// Starts with an empty scene and empty saves, and reports its figures.
    void (*Run)(Driver& driver);
};

/// The benchmark that the others are judged against, and that therefore always runs.
inline constexpr const char* YARDSTICK = "plain_pass";

std::vector<Benchmark> AllBenchmarks();

/// Loading the largest saves: every hero with a full bag, and a full stash.
void BenchFullLoad(Driver& driver);
/// A new process, from its start to the title's first picture, and its exit.
void MeasureLaunch(Driver& driver);

/// A lit medium room with three enemies close by, the hero hitting them, and the whole HUD over it.
void MeasureFight(Driver& driver);
/// The same fight in the Caves' ordinary medium room of the most triangles.
void MeasureCavesFight(Driver& driver);
/// Building the rooms of the largest level.
void BenchLevelBuild(Driver& driver);
/// The same fight as `MeasureFight`, stepped without drawing.
void MeasureLogicFrame(Driver& driver);
/// The peak of the process's memory over sixty level loads, and how much it grew from the tenth to the last.
void MeasureMemory(Driver& driver);
void MeasurePlainPass(Driver& driver);
/// The slowest frame of walking through a doorway into the next room.
void MeasureRoomChange(Driver& driver);
/// The first room of Stone Hall, its townsfolk idling and its fires burning, with the HUD over it.
void MeasureTown(Driver& driver);
/// The first round of the arena, its enemies upon the hero, with the HUD over it.
void MeasureArena(Driver& driver);
void MeasureTitle(Driver& driver);
/// The slowest frame of opening the shop with a full bag.
void MeasureWindowOpen(Driver& driver);

} // namespace playtest
