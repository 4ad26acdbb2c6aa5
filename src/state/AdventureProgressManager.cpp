/*
 * Keeps the state of the run, resets it to three different depths, and supplies the name, content
 * level and map of the present place. The state is static, so it carries over from scene to scene
 * until one of the resets changes it.
 */
#include "state/AdventureProgressManager.h"

#include "engine/core/Log.h"

namespace {

constexpr std::array<std::string_view, AdventureProgressManager::AreaCount> AREA_NAMES{
    "Prison", "Crypt", "Library", "Caves", "Abyss", "Prison (H)", "Crypt (H)", "Library (H)", "Caves (H)", "Abyss (H)"};

/// The arena's first tier is as hard as the first level of this area, and each further tier one area harder.
constexpr int AREA_OF_FIRST_ARENA_TIER = 5;

// Rooms may stand only where both x and y are even; a position with either one odd is for passages
// or empty space.
void TestLayout(int level, std::size_t index, const DungeonMap& map) {
    for (int y = 0; y < map.SizeY(); ++y)
        for (int x = 0; x < map.SizeX(); ++x)
            if ((x % 2 == 1 || y % 2 == 1) && map.IsRoom(x, y))
                Log::Error("ERROR! Level {0}, Map {1}, Coordinates ({2},{3}), ' ' or 'O' expected but '{4}' found!",
                           level, index, y, x, map.At(x, y));
}

} // namespace

void AdventureProgressManager::ResetRun() {
    CurrentGameDifficulty = GameGlobals::GameDiffcultyLevels::Normal;
    IsInDungeon = IsInArena = IsInTown = false;
    CurrentArea = CurrentLevel = CurrentArenaTier = 1;
    CurrentSkillTemplate = {};
    CurrentSkill = nullptr;
    MiniMapCameraSize = DEFAULT_MINIMAP_SIZE;
}

void AdventureProgressManager::ForgetChosenLevel() {
    CurrentArea = CurrentLevel = 1;
    IsInDungeon = false;
}

void AdventureProgressManager::Reset() {
    ResetRun();
    ArenaReward.clear();
    IsRunnerQuestInProgress = false;
    RunnerQuestCurrentRunTime = 0;
    LastAdvertWatchedTime = 0;
}

std::string AdventureProgressManager::GetAreaName(int area) {
    // Area 1 is at index 0; at() throws for anything outside 1 to 10.
    return std::string(AREA_NAMES.at(area - 1));
}

int AdventureProgressManager::CalculatedLevel() {
    // Tier 1 counts as area 5 and tier 3 as area 7, each at level 1.
    return IsInArena ? GameGlobals::ContentLevel(AREA_OF_FIRST_ARENA_TIER + CurrentArenaTier - 1, 1)
                     : GameGlobals::ContentLevel(CurrentArea, CurrentLevel);
}

DungeonMap AdventureProgressManager::GetCurrentMap() {
    DungeonMap map{GameGlobals::RandomListObject(BaseMapsData().at(CurrentLevel))};
    // Makes 0 to 3 quarter turns, so one layout can appear in four directions.
    for (int quarterTurns = Random::Range(0, 4); quarterTurns > 0; --quarterTurns)
        map.Data = RotateMatrixCounterClockWise(map.Data);
    return map;
}

DungeonMap::Grid AdventureProgressManager::RotateMatrixCounterClockWise(const DungeonMap::Grid& grid) {
    DungeonMap::Grid turned(grid.front().size());
    // Each new row is an old column read downwards, beginning with the last: "ABC", "DEF" becomes
    // "CF", "BE", "AD". The grid must not be empty, and its rows must be equally long.
    for (std::size_t row = 0; row < turned.size(); ++row)
        for (const std::string& oldRow : grid)
            turned[row] += oldRow[turned.size() - 1 - row];
    return turned;
}

void AdventureProgressManager::TestMapsData() {
    for (const auto& [level, layouts] : BaseMapsData())
        for (std::size_t index = 0; index < layouts.size(); ++index)
            TestLayout(level, index, {layouts[index]});
}
