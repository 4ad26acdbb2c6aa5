#pragma once

#include <cstdint>
#include <string>

/// A class of hero, with the attributes that it starts from and that rebirth restores.
struct CharacterClassDTO {
    int ID = 0;
    std::string Name;
    int Strength = 0;
    int Agility = 0;
    int Intelligence = 0;
    int Vitality = 0;
};

/// A hero.
struct CharacterDTO {
    std::string ID;
    int CharacterClassID = 0;
    std::string CharacterClassName;
    int Level = 0;
    /// Within the present level.
    int Experience = 0;
    int AvailablePoints = 0;
    int Strength = 0;
    int Agility = 0;
    int Intelligence = 0;
    int Vitality = 0;
    std::string PortraitSprite;
    /// 1 to 5 on Normal, 6 to 10 on Hard, and 11 once the last area has been left.
    int UnlockedArea = 0;
    int UnlockedLevel = 0;
    bool IsDead = false;
    /// By the LocalClock; 0 while the hero lives.
    std::int64_t LastDeadTimeTicks = 0;
};

/// A hero's name.
struct CharacterExtraDTO {
    std::string CharacterID;
    std::string Name;
};

/// A hero's best in the arena.
struct CharacterArenaDTO {
    std::string CharacterID;
    std::string Name;
    int BestArenaTier = 0;
    int BestArenaRound = 0;
};
