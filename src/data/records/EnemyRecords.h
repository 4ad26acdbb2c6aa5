#pragma once

#include "state/GameGlobals.h"

/// A rank of enemies, and how many of it stand in a room together.
struct EnemyDifficultyGroupDTO {
    GameGlobals::EnemyDifficultyGroupDictionary ID{};
    std::string Name;
    int MinSpawn = 0;
    int MaxSpawn = 0;
};

/// A kind of enemy as it is met on one level of one area.
struct EnemyDTO {
    int ID = 0;
    std::string Name;
    std::string EnemyObject;
    GameGlobals::EnemyDifficultyGroupDictionary EnemyDifficultyGroupID{};
    int EnemyDifficultyGroupName = 0;
    int Area = 0;
    int Level = 0;
    int Damage = 0;
    int Health = 0;
    float ItemDropChance = 0;

    int CalculatedLevel() const { return GameGlobals::ContentLevel(Area, Level); }
};

/// One resource that enemies of a rank can drop.
struct ResourceDropChanceDTO {
    GameGlobals::ResourceDictionary ResourceID{};
    GameGlobals::EnemyDifficultyGroupDictionary EnemyDifficultyGroupID{};
    float DropChance = 0;
    int BaseAmount = 0;
};
