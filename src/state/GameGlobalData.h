#pragma once

#include "data/Records.h"
#include "state/CurrentCharacterData.h"

/// Everything that the game knows, in memory: the catalog, the saves, the playing hero and the windows' working lists.
/// It never touches a database. A reload replaces every record but those of the working lists and the playing hero.
class GameGlobalData {
public:
    // The catalog.
    static inline RecordList<CharacterClassDTO> CharacterClasses;
    static inline RecordList<ItemTypeDTO> ItemTypes;
    static inline RecordList<ItemTemplateDTO> ItemTemplates;
    static inline RecordList<ItemCraftTemplateDTO> ItemCraftTemplates;
    static inline RecordList<AlchemyTemplateDTO> AlchemyTemplates;
    static inline RecordList<ItemSetDTO> ItemSets;
    static inline RecordList<SalvageTemplateDTO> SalvageTemplates;
    static inline RecordList<EquipmentSlotDTO> EquipmentSlots;
    static inline RecordList<SkillDTO> Skills;
    static inline RecordList<PassiveSkillDTO> PassiveSkills;
    static inline RecordList<CharacterClassSkillDTO> CharacterClassSkills;
    static inline RecordList<CharacterClassPassiveSkillDTO> CharacterClassPassiveSkills;
    static inline RecordList<EnemyDifficultyGroupDTO> EnemyDifficultyGroups;
    static inline RecordList<EnemyDTO> Enemies;
    static inline RecordList<ResourceTypeDTO> ResourceTypes;
    static inline RecordList<ResourceDTO> Resource;
    static inline RecordList<QuestDTO> Quests;
    static inline RecordList<ResourceDropChanceDTO> ResourceDropChance;

    // The saves.
    static inline RecordList<CharacterDTO> Characters;
    static inline RecordList<CharacterExtraDTO> CharactersExtra;
    static inline RecordList<CharacterArenaDTO> CharacterArenas;
    static inline RecordList<CharacterQuestDTO> CharacterQuests;
    static inline RecordList<ItemDTO> Items;
    static inline RecordList<ItemEnchantmentDTO> ItemEnchantments;
    static inline RecordList<CharacterSkillDTO> CharacterSkills;
    static inline RecordList<CharacterPassiveSkillDTO> CharacterPassiveSkills;
    static inline RecordList<AccountResourceDTO> AccountResource;
    static inline SettingsDTO Settings;
    static inline SettingsExtraDTO SettingsExtra;

    // The saves joined with the catalog.
    static inline RecordList<ItemDTO> ItemsStash;
    static inline RecordList<CharacterSkillCompleteDTO> CharacterSkillsComplete;
    static inline RecordList<CharacterPassiveSkillCompleteDTO> CharacterPassiveSkillsComplete;
    static inline ResourceAmounts AccountResourceComplete;

    // Working lists and values, never saved.
    static inline RecordList<CharacterShopItemsDTO> CurrentShopItems;
    static inline RecordList<ItemDTO> ItemsCraftable;
    static inline ResourceAmounts CurrentCraftResourcesRequired;
    static inline ResourceAmounts CurrentEnchantResourcesRequired;
    static inline ResourceAmounts CurrentSalvageResources;
    static inline ResourceAmounts CurrentQuestReward;
    static inline ResourceAmounts CurrentAlchemyResourcesRequired;
    /// Game time; 0 means never.
    static inline float LastShopRefresh = 0;
    static inline float LookAroundSensitivity = 1;
    static inline int LookAroundYInvert = 1;

    static inline CurrentCharacterData CurrentCharacter;

    /// Forgets the playing hero and the working lists, as a new launch would.
    static void Reset();

    static void SetCurrentCharacter(const std::string& characterID);
    static bool CharacterQuestExists(const std::string& characterID);

    // These raise an error when the catalog lacks the row.
    static std::shared_ptr<ItemTemplateDTO> GetItemTemplate(int itemTemplateID);
    static std::shared_ptr<ItemSetDTO> GetItemSet(int itemSetID);
    static std::shared_ptr<SkillDTO> GetSkill(int skillID);
    static std::shared_ptr<AccountResourceCompleteDTO> MakeResourceAmount(GameGlobals::ResourceDictionary resourceID,
                                                                          int amount);

    static int GetResourceAmount(GameGlobals::ResourceDictionary resourceID);
    static bool CanCraft(int itemTemplateID);
    static bool CanCraft();
    static bool CanEnchant();
    static bool CanAlchemyCraft();

    /// Apply the saved settings.
    static void SetResolution();
    static void SetTextureQuality();

    /// A new item that nobody owns yet. An initial item has the lowest damage and defence instead of a roll.
    static std::shared_ptr<ItemDTO> GenerateItem(const ItemTemplateDTO& itemTemplate, bool isInitialItem = false);
    /// A running quest of another kind than the hero's last, which it replaces in CharacterQuests.
    static std::shared_ptr<CharacterQuestDTO> GenerateNewCharacterQuest(const CharacterDTO& character);
    /// Rebuilds CurrentQuestReward: gold, then gems.
    static void GenerateQuestReward(const CharacterQuestDTO& characterQuest);
    static int GetCurrentQuestExpReward();
    /// Appends to CurrentEnchantResourcesRequired the cost of `levels` levels, each adding `step` to the item.
    static void GenerateEnchantResources(const ItemDTO& item, int levels, int step);
};
