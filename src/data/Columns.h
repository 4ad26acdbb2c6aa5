/*
 * Gives each record type a ReadColumns overload that hands a row object each listed column name
 * together with a reference to the field of that name. The macro uses one list twice, as text and
 * as the fields themselves; ReadNamedColumns cuts the text into names and pairs them with the
 * fields by position. The row type is a template parameter, so a database row can fill the fields
 * while another type with the same Read compares them.
 */
#pragma once

// Which columns each record reads. The loader reads them; anything else that walks a record's saved columns, such as
// a check that compares the memory with the files, hands in a row of its own with the same Read(name, value).

#include "data/Records.h"
#include "engine/storage/Database.h"

/// Pairs each name of a comma-separated list with the field in its place.
template <class Row, class... Members>
void ReadNamedColumns(Row& row, std::string_view names, Members&... members) {
    // For item types the text is "r.ID, r.Name". The first call drops everything through the dot
    // and returns "ID"; the second drops "ID, r." and returns "Name", since with no comma left
    // substr runs to the end. Each call moves names along, so the pairing depends on the comma
    // fold running from left to right. An entry may hold one dot: after r.A.B the next call would
    // stop inside the same entry, and the later names would be off by one.
    const auto nextName = [&names] {
        names.remove_prefix(names.find('.') + 1);
        return names.substr(0, names.find(','));
    };
    (row.Read(nextName(), members), ...);
}

// The parameter must be called r, because the entries are compiled just as they are spelled in the
// lists. Fields go in as non-const references, so a row that reads from the database can write
// through them.
#define COLUMNS(Record, ...)                                                                                           \
    template <class Row>                                                                                               \
    void ReadColumns(Row& row, Record& r) {                                                                            \
        ReadNamedColumns(row, #__VA_ARGS__, __VA_ARGS__);                                                              \
    }

// A field's spelling is the column name that the row is asked for, ManaShiled included, so
// renaming a field means renaming the column or its alias too. ItemTypeName and ResourceTypeName
// come from aliases in the loader's joins. A column left out of a list, such as ExtraOption5, is
// not read.
COLUMNS(CharacterClassDTO, r.ID, r.Name, r.Strength, r.Agility, r.Intelligence, r.Vitality)
COLUMNS(ItemTypeDTO, r.ID, r.Name)
COLUMNS(EquipmentSlotDTO, r.ID, r.Name)
COLUMNS(ItemTemplateDTO, r.ID, r.Name, r.ItemSprite, r.ItemObject, r.ItemTypeID, r.ItemTypeName, r.ArmorClassID,
        r.ItemSetID, r.BasicSkillID, r.Tier, r.ItemLevel, r.AttackSpeedIncrease, r.CriticalHitChanceIncrease,
        r.HealthPercentIncrease, r.ManaPercentIncrease, r.AttackRange, r.HealthPercentPerUse, r.ManaPercentPerUse,
        r.ManaShieldPercentIncrease, r.RequiredLevel, r.RequiredStrength, r.RequiredAgility, r.RequiredIntelligence,
        r.RequiredVitality, r.DamageStrengthMultiplier, r.DamageAgilityMultiplier, r.DamageInteligenceMultiplier,
        r.DamageVitalityMultiplier, r.BaseDefense, r.BaseDamage, r.VariancePercentMin, r.VariancePercentMax,
        r.DamageBlock, r.CanDrop, r.IsRare)
COLUMNS(SalvageTemplateDTO, r.ItemTypeID, r.ResourceID, r.BaseAmount)
COLUMNS(ItemCraftTemplateDTO, r.ItemTemplateID, r.ResourceID, r.Amount)
COLUMNS(AlchemyTemplateDTO, r.OutcomeResourceID, r.OutcomeAmount, r.RequiredResourceID, r.RequiredAmount)
COLUMNS(ItemSetDTO, r.ID, r.Name, r.DamageIncrease, r.DefenseIncrease, r.DamagePercentIncrease,
        r.DefensePercentIncrease, r.AttackSpeedIncrease, r.CriticalHitChanceIncrease, r.HealthPercentIncrease,
        r.ManaPercentIncrease, r.ManaShieldPercentIncrease)
COLUMNS(SkillDTO, r.ID, r.Name, r.TemplateName, r.Description, r.TierNumber, r.ManaCostBase, r.ManaCostLevelMultiplier,
        r.BaseDamageMultiplier, r.DamageLevelIncrease, r.RequiredLevel, r.EffectChance, r.EffectDuration,
        r.EffectDOTInterval, r.EffectDOTDamagePercent, r.EffectLifeStealPercent, r.EffectManaStealPercent,
        r.RangeIncrease, r.CriticalDamageIncrease)
COLUMNS(PassiveSkillDTO, r.ID, r.Name, r.Icon, r.Description, r.RequiredLevel, r.AttackSpeedIncrease,
        r.CriticalHitChanceIncrease, r.HealthPercentIncrease, r.ManaPercentIncrease, r.ManaShiled,
        r.DamagePercentIncrease, r.DefensePercentIncrease, r.DamageVitalityMultiplier, r.DefenseVitalityMultiplier)
COLUMNS(CharacterClassSkillDTO, r.CharacterClassID, r.SkillID)
COLUMNS(CharacterClassPassiveSkillDTO, r.CharacterClassID, r.PassiveSkillID)
COLUMNS(ResourceTypeDTO, r.ID, r.Name)
COLUMNS(ResourceDTO, r.ID, r.Name, r.ResourceTypeID, r.ResourceTypeName, r.ResourceSprite, r.Description)
COLUMNS(QuestDTO, r.ID, r.Name, r.QuestTypeName, r.QuestSprite, r.MinCharacterLevel, r.Description)
COLUMNS(EnemyDifficultyGroupDTO, r.ID, r.Name, r.MinSpawn, r.MaxSpawn)
COLUMNS(EnemyDTO, r.ID, r.Name, r.EnemyObject, r.EnemyDifficultyGroupID, r.EnemyDifficultyGroupName, r.Area, r.Level,
        r.Damage, r.Health, r.ItemDropChance)
COLUMNS(ResourceDropChanceDTO, r.ResourceID, r.EnemyDifficultyGroupID, r.DropChance, r.BaseAmount)
COLUMNS(CharacterDTO, r.ID, r.CharacterClassID, r.Level, r.Experience, r.AvailablePoints, r.Strength, r.Agility,
        r.Intelligence, r.Vitality, r.PortraitSprite, r.UnlockedArea, r.UnlockedLevel, r.IsDead, r.LastDeadTimeTicks)
COLUMNS(ItemDTO, r.ID, r.ItemTemplateID, r.CharacterID, r.ItemLocationID, r.EquipmentSlotID, r.Defense, r.Damage)
COLUMNS(CharacterSkillDTO, r.CharacterID, r.SkillID, r.SkillLevel, r.SkillSlotNumber)
COLUMNS(CharacterPassiveSkillDTO, r.CharacterID, r.PassiveSkillID, r.PassiveSkillLevel, r.PassiveSkillSlotNumber)
COLUMNS(AccountResourceDTO, r.ResourceID, r.Amount)
COLUMNS(SettingsDTO, r.ID, r.DatabaseVersion, r.ControlMode, r.SoundsVolume, r.MusicVolume)
COLUMNS(CharacterExtraDTO, r.CharacterID, r.Name)
COLUMNS(CharacterArenaDTO, r.CharacterID, r.Name, r.BestArenaTier, r.BestArenaRound)
COLUMNS(CharacterQuestDTO, r.CharacterID, r.QuestID, r.Progress, r.Required, r.ItemTemplateID, r.EnemyID, r.Area,
        r.Level, r.InProgress)
COLUMNS(ItemEnchantmentDTO, r.ItemID, r.CharacterID, r.EnchantmentLevel, r.MainStatBase, r.MainStatCurrent)
COLUMNS(SettingsExtraDTO, r.ID, r.ShowDamage, r.ShowEnemySelection, r.ExtraOption1, r.ExtraOption2, r.ExtraOption3,
        r.ExtraOption4)

#undef COLUMNS
