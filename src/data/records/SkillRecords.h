#pragma once

#include "data/records/ItemRecords.h"

/// What a hero's active skill takes over from the catalog.
struct SkillTraits {
    std::string Name;
    std::string TemplateName;
    std::string Description;
    int TierNumber = 0;
    int ManaCostBase = 0;
    float ManaCostLevelMultiplier = 0;
    float BaseDamageMultiplier = 0;
    float DamageLevelIncrease = 0;
    int RequiredLevel = 0;
    float EffectChance = 0;
    float EffectDuration = 0;
    float EffectDOTInterval = 0;
    float EffectDOTDamagePercent = 0;
    float EffectLifeStealPercent = 0;
    float EffectManaStealPercent = 0;
    float RangeIncrease = 0;
    float CriticalDamageIncrease = 0;
};

/// A class's active skill or a weapon's basic attack.
struct SkillDTO : SkillTraits {
    int ID = 0;
};

/// A hero's active skill, as saved.
struct CharacterSkillDTO {
    std::string CharacterID;
    int SkillID = 0;
    int SkillLevel = 0;
    /// From 1; 0 while in no slot.
    int SkillSlotNumber = 0;
};

/// A hero's active skill joined with its catalog row.
struct CharacterSkillCompleteDTO : CharacterSkillDTO, SkillTraits {
    CharacterSkillCompleteDTO() = default;
    CharacterSkillCompleteDTO(const SkillDTO& skill, const CharacterSkillDTO& saved)
        : CharacterSkillDTO(saved), SkillTraits(skill) {}
    /// At level 1 and in no slot, as a weapon's basic attack is.
    CharacterSkillCompleteDTO(const SkillDTO& skill, const std::string& characterID)
        : CharacterSkillDTO{characterID, skill.ID, 1, 0}, SkillTraits(skill) {}

    int CalculateManaCost() const {
        const float growth = ManaCostLevelMultiplier * SkillLevel - ManaCostLevelMultiplier;
        return RoundToInt(growth * ManaCostBase + ManaCostBase);
    }

    float CalculateDamageMultiplier() const {
        return BaseDamageMultiplier + (DamageLevelIncrease * SkillLevel - DamageLevelIncrease);
    }
};

/// What a hero's passive skill takes over from the catalog.
struct PassiveSkillTraits : HeroBonuses {
    std::string Name;
    std::string Icon;
    std::string Description;
    int RequiredLevel = 0;
    /// The share of damage taken that is paid from mana.
    float ManaShiled = 0;
    float DamagePercentIncrease = 0;
    float DefensePercentIncrease = 0;
    float DamageVitalityMultiplier = 0;
    float DefenseVitalityMultiplier = 0;
};

struct PassiveSkillDTO : PassiveSkillTraits {
    int ID = 0;
};

/// A hero's passive skill, as saved.
struct CharacterPassiveSkillDTO {
    std::string CharacterID;
    int PassiveSkillID = 0;
    int PassiveSkillLevel = 0;
    /// From 1; 0 while in no slot.
    int PassiveSkillSlotNumber = 0;
};

/// A hero's passive skill joined with its catalog row.
struct CharacterPassiveSkillCompleteDTO : CharacterPassiveSkillDTO, PassiveSkillTraits {
    CharacterPassiveSkillCompleteDTO() = default;
    CharacterPassiveSkillCompleteDTO(const PassiveSkillDTO& skill, const CharacterPassiveSkillDTO& saved)
        : CharacterPassiveSkillDTO(saved), PassiveSkillTraits(skill) {}
};

struct CharacterClassSkillDTO {
    int CharacterClassID = 0;
    int SkillID = 0;
};

struct CharacterClassPassiveSkillDTO {
    int CharacterClassID = 0;
    int PassiveSkillID = 0;
};
