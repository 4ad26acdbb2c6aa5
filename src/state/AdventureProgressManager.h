#pragma once

#include "data/records/ResourceRecords.h"
#include "data/records/SkillRecords.h"
#include "engine/scene/Template.h"
#include "state/DungeonMap.h"

class SkillTemplate;

/// The state of the present run. It outlasts scenes but is never saved.
class AdventureProgressManager {
public:
    /// Five on Normal, then the same five on Hard.
    static constexpr int AreaCount = 10;
    static constexpr float DEFAULT_MINIMAP_SIZE = 45;

    static inline GameGlobals::GameDiffcultyLevels CurrentGameDifficulty = GameGlobals::GameDiffcultyLevels::Normal;
    /// True in every game scene, the arena and the town included.
    static inline bool IsInDungeon = false;
    static inline bool IsInArena = false;
    static inline bool IsInTown = false;
    static inline int CurrentArea = 1;
    static inline int CurrentLevel = 1;
    static inline int CurrentArenaTier = 1;

    /// The skill last chosen on the skill bar.
    static inline Template<SkillTemplate> CurrentSkillTemplate;
    static inline std::shared_ptr<CharacterSkillCompleteDTO> CurrentSkill;
    static inline float MiniMapCameraSize = DEFAULT_MINIMAP_SIZE;

    /// Won in the arena and not yet paid out.
    static inline ResourceAmounts ArenaReward;
    static inline bool IsRunnerQuestInProgress = false;
    /// In seconds.
    static inline int RunnerQuestCurrentRunTime = 0;
    /// Game time.
    static inline float LastAdvertWatchedTime = 0;

    /// Begins a fresh run: the arena's reward, the runner's clock and the advert's time stay.
    static void ResetRun();
    /// The player has backed out of a picker.
    static void ForgetChosenLevel();
    /// Sets everything as it is at launch.
    static void Reset();

    /// Areas count from 1.
    static std::string GetAreaName(int area);
    static std::string GetCurrentAreaName() { return GetAreaName(CurrentArea); }

    /// The content level of the present place, which experience, loot and traps follow.
    static int CalculatedLevel();

    /// One of the present level's layouts, chosen and turned at random.
    static DungeonMap GetCurrentMap();
    static DungeonMap::Grid RotateMatrixCounterClockWise(const DungeonMap::Grid& grid);

    /// Logs every room of the layouts that stands where only a passage may.
    static void TestMapsData();
};
