/*
 * Prepares saves through the game's own data classes and reads the files back with SQL. GiveItem
 * works on the current character, so a hero has to be chosen first; CreateHero does that and loads
 * the game data itself. Items are moved in memory first and then saved.
 */
#include "playtest/SaveSetup.h"

#include "data/DevelopmentBuildManager.h"
#include "data/GameDataManager.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "engine/storage/Database.h"

namespace playtest::SaveSetup {

using Location = GameGlobals::ItemLocationDictionary;

void LoadGameData() {
    if (!GameDataManager::Instance)
        Template<>("Services/GameDataManager").Instantiate();
}

CurrentCharacterData& CreateHero(const std::string& className, int level, const std::string& name) {
    constexpr std::array STARTING_WEAPONS{"Iron Hatchet", "Ashwood Shortbow", "Ashwood Wand", "Iron Knuckles"};
    LoadGameData();
    const auto heroClass = RequireRecord(GameGlobalData::CharacterClasses, &CharacterClassDTO::Name, className);
    // With two heroes present, the next gets Portrait3.
    const std::string portrait = fmt::format("Portrait{}", GameGlobalData::Characters.size() + 1);

    // The level travels through a shared setting and not an argument, so it is set back to 1 for
    // whoever creates a character next.
    DevelopmentBuildManager::SetCreateCharacterLevel(level);
    const std::string id = GameDataManager::Instance->CreateCharacter(portrait, *heroClass, name);
    DevelopmentBuildManager::SetCreateCharacterLevel(1);
    // The order matters: the data is reloaded before the new hero is chosen by its ID, and the
    // hero is chosen before GiveItem uses it.
    GameDataManager::Instance->ReloadData();
    GameGlobalData::SetCurrentCharacter(id);
    // Class IDs count from 1, so the weapons have to stand in the order of the IDs.
    GiveItem(STARTING_WEAPONS.at(heroClass->ID - 1), Location::Equipment);
    return GameGlobalData::CurrentCharacter;
}

std::shared_ptr<ItemDTO> GiveItem(const std::string& name, Location location) {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const auto item =
        GameGlobalData::GenerateItem(*RequireRecord(GameGlobalData::ItemTemplates, &ItemTemplateDTO::Name, name), true);
    // The hero gains the item even when it is meant for the stash or a slot; the branches below
    // move it on.
    hero.GainItem(item);
    if (location == Location::Stash)
        hero.StoreItemInStash(item);
    if (location == Location::Equipment) {
        const auto slot = GameGlobals::GetItemSlot(item->ItemTypeID);
        if (const auto replaced = hero.WornItem(slot)) {
            // What was worn in the slot is deleted for good and does not go back to the bag. A
            // starting weapon gives way like this.
            hero.DropItem(replaced);
            GameDataManager::Instance->DeleteItem(*replaced);
        }
        hero.EquipItem(slot, item);
        hero.RefreshStats();
    }
    // Saved after the moves, so that the item's final state is written.
    GameDataManager::Instance->SaveNewItem(*item);
    return item;
}

void GiveAssortedItems(int count, Location location) {
    constexpr std::size_t STRIDE = 37; // Shares no factor with the number of item types.
    const auto& templates = GameGlobalData::ItemTemplates;
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    // The index depends on how many items exist and not on i: with 100 item types, 5 items pick
    // number 85 and 6 pick 22.
    for (int i = 0; i < count; ++i)
        GiveItem(templates[GameGlobalData::Items.size() * STRIDE % templates.size()]->Name, location);
    transaction.Commit();
}

std::string Sql(const std::string& statement) {
    // Tables of the attached files go by the prefixes "saves." and "catalog.". As a separate
    // connection, it does not see what an open transaction has yet to commit.
    Database files(Application::DataFolder() / "extra.db", Database::Access::ReadWrite);
    files.Attach(Application::DataFolder() / "main.db", "saves");
    files.Attach(Application::DataFolder() / "static.db", "catalog");
    std::vector<std::string> rows;
    files.Query(statement, {}, [&](SqlRow& row) { rows.push_back(fmt::to_string(fmt::join(row.Texts(), "|"))); });
    return fmt::to_string(fmt::join(rows, ";"));
}

} // namespace playtest::SaveSetup
