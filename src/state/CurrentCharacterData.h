#pragma once

#include "data/Records.h"
#include "engine/scene/Event.h"

#include <array>

/// The hero being played: links to its records, what it carries, and the numbers that follow from them.
/// It saves experience, death, revival and quest progress; any other change is saved by whoever asks for it.
class CurrentCharacterData {
public:
    static constexpr int SKILL_SLOTS = 3;
    static constexpr int PASSIVE_SKILL_SLOTS = 2;
    static constexpr int PIECES_OF_A_SET = 5;

    /// None until a hero has been chosen.
    std::shared_ptr<CharacterDTO> BaseData;
    std::shared_ptr<CharacterExtraDTO> BaseExtraData;
    std::shared_ptr<CharacterArenaDTO> ArenaData;
    std::shared_ptr<CharacterQuestDTO> CurrentQuestData;
    std::shared_ptr<ItemSetDTO> SetEquipped;
    RecordList<ItemDTO> ItemsBag;
    RecordList<ItemDTO> ItemsEquipped;
    std::array<std::shared_ptr<CharacterSkillCompleteDTO>, SKILL_SLOTS> EquippedSkills;
    std::array<std::shared_ptr<CharacterPassiveSkillCompleteDTO>, PASSIVE_SKILL_SLOTS> EquippedPassiveSkills;

    Event<> onCurrentHealthChange;
    Event<> onCurrentManaChange;
    Event<> onLevelChange;
    Event<> onQuestProgressChange;
    Event<> onQuestChange;
    Event<> onExperienceChange;

    /// Back to no hero.
    void Reset();

    /// Recomputes the numbers from attributes, worn items, set and passive skills. In a game scene it then clamps
    /// health and mana; elsewhere it fills them.
    void RefreshStats();

    // As of the last RefreshStats.
    int DamageItems() const { return _damageItems; }
    int DefenseItems() const { return _defenseItems; }
    float CriticalHitChance() const { return _bonuses.CriticalHitChanceIncrease; }
    float AttackSpeedIncrease() const { return _bonuses.AttackSpeedIncrease; }
    float DamageMultiplier() const { return _damageMultiplier; }
    float DefenseMultiplier() const { return _defenseMultiplier; }
    float ManaShield() const { return _manaShield; }
    /// What a blow of this skill deals before the target's own rules, as combat strikes it.
    int SkillDamage(const CharacterSkillCompleteDTO& skill, bool isCritical = false) const;
    /// What the hero's damage intake takes off a blow before its other rules.
    int Defense() const;

    // These follow the attributes at once.
    int MaxHealth() const;
    int MaxMana() const;
    int DamageUnarmed() const;
    int NextLevelExp() const;

    /// What the worn set grants: all zero without one.
    const ItemSetDTO& SetBonus() const;

    int CurrentHealth() const { return _currentHealth; }
    int CurrentMana() const { return _currentMana; }
    /// These two store any value; regenerating keeps it between 0 and the maximum.
    void SetCurrentHealth(int health);
    void SetCurrentMana(int mana);
    void RegenerateHealth(int amount);
    void RegenerateMana(int amount);

    int CalculateItemDamage(const ItemDTO& item) const;
    int CalculateItemDefense(const ItemDTO& item) const { return item.Defense; }
    int CalculateItemTemplateMinDamage(const ItemTemplateDTO& itemTemplate) const;
    int CalculateItemTemplateMaxDamage(const ItemTemplateDTO& itemTemplate) const;
    bool CanEquipItem(const ItemTraits& item) const;
    bool IsBagFull() const { return std::ssize(ItemsBag) >= GameGlobals::MAX_BAG_ITEMS; }
    /// None when the slot is empty.
    std::shared_ptr<ItemDTO> WornItem(GameGlobals::EquipmentSlotDictionary slot) const;

    // The item is taken by value because the caller's pointer may be the very list entry that goes.
    void EquipItem(GameGlobals::EquipmentSlotDictionary equipmentSlotID, std::shared_ptr<ItemDTO> item);
    void UnequipItem(std::shared_ptr<ItemDTO> item);
    /// Gives the hero an item that nobody owned.
    void GainItem(std::shared_ptr<ItemDTO> item);
    void DropItem(std::shared_ptr<ItemDTO> item);
    void StoreItemInStash(std::shared_ptr<ItemDTO> item);
    void TakeItemFromStash(std::shared_ptr<ItemDTO> item);
    void UpdateSetEquipped();

    void GainExp(int expAmount);
    void Die();
    void Revive();

    /// Adds to a count; for a runner, records the seconds of a run.
    void QuestProgress(float progressAmount);
    void QuestChange(std::shared_ptr<CharacterQuestDTO> characterQuest);
    bool IsTheHuntQuestActive() const { return IsQuestActive(GameGlobals::QuestDictionary::TheHunt); }
    bool IsSearchForSuppliesQuestActive() const {
        return IsQuestActive(GameGlobals::QuestDictionary::SearchForSupplies);
    }
    bool IsRunnerQuestActive() const;

private:
    void ClearStats();
    void AddBonuses(const HeroBonuses& bonuses);
    /// Returns the share of mana shield that the gear would add.
    float AddGear();
    void AddPassiveSkills();
    float AttributeDamage(const ItemTraits& item) const;
    bool IsQuestActive(GameGlobals::QuestDictionary kind) const;

    HeroBonuses _bonuses;
    int _damageItems = 0;
    int _defenseItems = 0;
    float _manaShield = 0;
    float _damageMultiplier = 1;
    float _defenseMultiplier = 1;
    int _currentHealth = 0;
    int _currentMana = 0;
};
