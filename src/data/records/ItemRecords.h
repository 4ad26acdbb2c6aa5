#pragma once

#include "data/records/RecordList.h"
#include "state/GameGlobals.h"

struct ItemTypeDTO {
    GameGlobals::ItemTypesDictionary ID{};
    std::string Name;
};

struct EquipmentSlotDTO {
    GameGlobals::EquipmentSlotDictionary ID{};
    std::string Name;
};

/// One resource that salvaging an item of a type yields, for each tier of the item.
struct SalvageTemplateDTO {
    GameGlobals::ItemTypesDictionary ItemTypeID{};
    GameGlobals::ResourceDictionary ResourceID{};
    int BaseAmount = 0;
};

/// One line of a recipe.
struct ItemCraftTemplateDTO {
    int ItemTemplateID = 0;
    GameGlobals::ResourceDictionary ResourceID{};
    int Amount = 0;
};

/// The shares (1 is 100 percent) that items, sets and passive skills all add to a hero.
struct HeroBonuses {
    float AttackSpeedIncrease = 0;
    float CriticalHitChanceIncrease = 0;
    float HealthPercentIncrease = 0;
    float ManaPercentIncrease = 0;
};

/// A set, and what wearing five pieces of it grants.
struct ItemSetDTO : HeroBonuses {
    int ID = 0;
    std::string Name;
    int DamageIncrease = 0;
    int DefenseIncrease = 0;
    float DamagePercentIncrease = 0;
    float DefensePercentIncrease = 0;
    float ManaShieldPercentIncrease = 0;
};

/// What an item takes over from its template.
struct ItemTraits : HeroBonuses {
    std::string Name;
    std::string ItemSprite;
    std::string ItemObject;
    GameGlobals::ItemTypesDictionary ItemTypeID{};
    std::string ItemTypeName;
    int ItemSetID = 0;
    int BasicSkillID = 0;
    int Tier = 0;
    int ItemLevel = 0;
    float AttackRange = 0;
    float HealthPercentPerUse = 0;
    float ManaPercentPerUse = 0;
    float ManaShieldPercentIncrease = 0;
    int RequiredLevel = 0;
    int RequiredStrength = 0;
    int RequiredAgility = 0;
    int RequiredIntelligence = 0;
    int RequiredVitality = 0;
    float DamageStrengthMultiplier = 0;
    float DamageAgilityMultiplier = 0;
    float DamageInteligenceMultiplier = 0;
    float DamageVitalityMultiplier = 0;
    float DamageBlock = 0;
    bool IsRare = false;
};

/// An item of the catalog, from which owned items are rolled.
struct ItemTemplateDTO : ItemTraits {
    int ID = 0;
    int ArmorClassID = 0;
    int BaseDefense = 0;
    int BaseDamage = 0;
    float VariancePercentMin = 0;
    float VariancePercentMax = 0;
    /// False for what only crafting makes.
    bool CanDrop = false;

    RecordList<ItemCraftTemplateDTO> ItemCraftTemplate;
    RecordList<SalvageTemplateDTO> SalvageTemplate;

    /// The ends of the band of rolls around BaseDamage or BaseDefense.
    int LowestRoll(int base) const;
    int HighestRoll(int base) const;
};

struct ItemEnchantmentDTO {
    std::string ItemID;
    std::string CharacterID;
    int EnchantmentLevel = 0;
    /// The item's damage, or else its defence, before the first enchantment and after the last.
    int MainStatBase = 0;
    int MainStatCurrent = 0;
};

/// An item in someone's hands, in the stash, in the shop or among loot.
struct ItemDTO : ItemTraits {
    std::string ID;
    int ItemTemplateID = 0;
    /// Empty while no hero owns it.
    std::string CharacterID;
    GameGlobals::ItemLocationDictionary ItemLocationID{};
    GameGlobals::EquipmentSlotDictionary EquipmentSlotID{};
    int Defense = 0;
    int Damage = 0;

    std::shared_ptr<ItemEnchantmentDTO> Enchantment;

    void CopyTraits(const ItemTraits& itemTemplate) { ItemTraits::operator=(itemTemplate); }
    int EnchantmentLevel() const { return Enchantment ? Enchantment->EnchantmentLevel : 0; }
    int BuyPrice() const;
    int SellPrice() const;
};

/// One hero's shop stock. It is never saved.
struct CharacterShopItemsDTO {
    std::string CharacterID;
    RecordList<ItemDTO> Items;
};
