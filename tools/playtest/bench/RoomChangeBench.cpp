/*
 * Walks the hero through nine doorways, drawing each frame of the change, and reports the median
 * of the nine slowest frames. The set of visited cells steers him to new rooms, so that first-time
 * drawing is measured as long as there are any next door.
 */
#include "combat/hero/Player.h"
#include "engine/core/Random.h"
#include "playtest/bench/Benchmarks.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/dungeon/RoomExit.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

#include <set>

namespace playtest {

namespace {

using Position = DungeonMap::MapPosition;

// Neighbouring rooms lie two cells apart on the map, and north is towards smaller Y: north of {4,
// 4} is {4, 2}.
Position Beyond(Position from, World::Directions direction) {
    constexpr int CELLS_TO_NEXT_ROOM = 2;
    switch (direction) {
    case World::Directions::North: return {from.X, from.Y - CELLS_TO_NEXT_ROOM};
    case World::Directions::South: return {from.X, from.Y + CELLS_TO_NEXT_ROOM};
    case World::Directions::East: return {from.X + CELLS_TO_NEXT_ROOM, from.Y};
    case World::Directions::West: return {from.X - CELLS_TO_NEXT_ROOM, from.Y};
    }
    return from;
}

/// A doorway of the hero's room, to a room he has not been in when there is one.
World::Directions NextDoorway(const EnvironmentDungeonMovementManager& dungeon, const std::set<int>& visited) {
    const auto& exits = dungeon.CurrentRoom()->RoomExits;
    if (exits.empty())
        throw Failure("the hero's room has no doorway");
    for (const Ref<RoomExit>& exit : exits) {
        const Position next = Beyond(dungeon.PlayerMapPosition, exit->ExitDirection);
        if (!visited.contains(next.Y * DungeonMap::SIZE + next.X))
            return exit->ExitDirection;
    }
    // With every neighbour seen, any doorway will do, so the walk goes on.
    return exits[Random::Range(0, static_cast<int>(exits.size()))]->ExitDirection;
}

} // namespace

// Each change hides one room and shows the next, which may draw for the first time, behind the fade.
void MeasureRoomChange(Driver& driver) {
    constexpr int CHANGES = 9;
    constexpr int SEED = 3;
    constexpr double SETTLE_SECONDS = 0.5;
    StartWithHero(driver);
    EnvironmentDungeonMovementManager& dungeon = EnterLevel(driver, 1, GameGlobals::LEVELS_PER_AREA, SEED);
    for (int frame = 0; frame < SETTLE_SECONDS / Driver::FRAME_SECONDS; ++frame)
        PlayAndDraw(driver);

    std::set<int> visited;
    std::vector<double> slowest;
    // Enough frames for fading out and in again, with two to spare as the cast rounds down: a fade
    // of 0.26 s at 60 frames a second would give 31 + 2 = 33.
    const int fadeFrames =
        static_cast<int>(2 * EnvironmentDungeonMovementManager::ROOM_FADE_SECONDS / Driver::FRAME_SECONDS) + 2;
    for (int change = 0; change < CHANGES; ++change) {
        visited.insert(dungeon.PlayerMapPosition.Y * DungeonMap::SIZE + dungeon.PlayerMapPosition.X);
        dungeon.ChangeRoom(NextDoorway(dungeon, visited));
        Timings frames;
        for (int frame = 0; frame < fadeFrames; ++frame)
            frames.Measure([&] { PlayAndDraw(driver); });
        // A change still going on would leave frames untimed and run into the next one.
        if (dungeon.IsChangingRoom())
            throw Failure("the room change did not end");
        slowest.push_back(frames.Slowest());
    }
    std::ranges::sort(slowest);
    // Of nine sorted values, index 4 is the middle one.
    Report("room_change_ms", slowest[slowest.size() / 2]);
}

} // namespace playtest
