/*
 * Creates a hero in one transaction. The character and its starting weapon are written first, then
 * the global lists are reloaded, because the first quest is generated from the hero's record in
 * them. An error at any step skips the commit and is passed on to the caller.
 */
#include "data/HeroCreation.h"

#include "data/GameDataManager.h"
#include "state/GameGlobalData.h"

#include <map>

namespace {

using ItemType = GameGlobals::ItemTypesDictionary;

/// By the class's ID. A class without one starts with bare hands.
const std::map<int, ItemType> STARTING_WEAPONS{
    {1, ItemType::Axe}, {2, ItemType::Bow}, {3, ItemType::Wand}, {4, ItemType::FistWeapon}};

void SaveStartingWeapon(const std::string& heroID, ItemType type) {
    const auto weapons = FilterRecords(GameGlobalData::ItemTemplates, &ItemTemplateDTO::ItemTypeID, type);
    // A weapon type with no template of tier 1 raises an error here, which ends the whole
    // recruitment.
    const auto weapon =
        GameGlobalData::GenerateItem(*RequireRecord(weapons, &ItemTemplateDTO::Tier, 1), /*isInitialItem=*/true);
    weapon->CharacterID = heroID;
    weapon->ItemLocationID = GameGlobals::ItemLocationDictionary::Equipment;
    weapon->EquipmentSlotID = GameGlobals::EquipmentSlotDictionary::Weapon;
    GameDataManager::Instance->SaveNewItem(*weapon);
}

} // namespace

std::string RecruitHero(const std::string& portraitSprite, CharacterClassDTO characterClass, const std::string& name) {
    GameDataManager& saves = *GameDataManager::Instance;
    bool isInMemory = false;
    try {
        // Local to the try block, so it is destroyed before the handler runs and the handler's
        // reload reads the restored saves.
        Transaction transaction = saves.BeginTransaction();
        const std::string id = saves.CreateCharacter(portraitSprite, characterClass, name);
        if (const auto weapon = STARTING_WEAPONS.find(characterClass.ID); weapon != STARTING_WEAPONS.end())
            SaveStartingWeapon(id, weapon->second);
        // Set before the reload, since one that fails partway may already have changed the lists.
        isInMemory = true;
        saves.ReloadData();
        const auto hero = RequireRecord(GameGlobalData::Characters, &CharacterDTO::ID, id);
        saves.SaveCharacterQuest(*GameGlobalData::GenerateNewCharacterQuest(*hero));
        transaction.Commit();
        return id;
    } catch (...) {
        if (isInMemory)
            saves.ReloadData(); // The lists hold a hero that the saves have just taken back.
        throw;
    }
}
