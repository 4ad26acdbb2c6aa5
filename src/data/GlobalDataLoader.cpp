/*
 * Fills GameGlobalData from the catalog and the two save files, then joins the lists and adds what
 * a save lacks. ReadCatalog and ReadSaves replace the raw lists first; the MergeData functions
 * then look up catalog records, copy names or traits into the saved rows, build the combined lists
 * and skip saved rows whose catalog entry is gone. UpdateMissingData comes last and writes to the
 * files, so it sees only the heroes and resources that were kept. One transaction spans all of it.
 */
#include "data/GlobalDataLoader.h"

#include "data/AccountResourceManager.h"
#include "data/Columns.h"
#include "data/ExtraSave.h"
#include "engine/core/Log.h"
#include "engine/storage/SqlManager.h"
#include "state/GameGlobalData.h"

namespace {

using Store = GameGlobalData;

constexpr int FIRST_POTIONS = 10;

template <class Record>
void Read(RecordList<Record>& list, SqlManager& database, std::string_view sql) {
    // The list gets new records; a pointer kept from before a reload still leads to the old one,
    // which is no longer in the store.
    list = database.Query<Record>(sql);
}

template <class Record>
void ReadOne(Record& record, SqlManager& database, std::string_view sql) {
    const auto rows = database.Query<Record>(sql);
    if (rows.empty())
        throw SqlError(database.Path().string() + ": the settings are missing");
    // Copied into the existing record, so a reference to the settings stays valid over a reload.
    record = *rows.front();
}

void ReadCatalog(SqlManager& catalog) {
    Read(Store::CharacterClasses, catalog, "Select * From CharacterClass");
    Read(Store::ItemTypes, catalog, "Select * From ItemType");
    // The alias supplies the ItemTypeName column that the list for ItemTemplateDTO asks for. Being
    // an inner join, it leaves out a template whose type is missing.
    Read(Store::ItemTemplates, catalog,
         "Select itmp.*, it.name as ItemTypeName From ItemTemplate itmp join ItemType it on itmp.itemTypeID = it.ID");
    Read(Store::SalvageTemplates, catalog, "Select * From SalvageTemplate");
    Read(Store::ItemCraftTemplates, catalog, "Select * From ItemCraftTemplate");
    Read(Store::AlchemyTemplates, catalog, "Select * From AlchemyTemplate");
    Read(Store::ItemSets, catalog, "Select * From ItemSet");
    Read(Store::EquipmentSlots, catalog, "Select * From EquipmentSlot");
    Read(Store::Skills, catalog, "Select * From Skill");
    Read(Store::PassiveSkills, catalog, "Select * From PassiveSkill");
    Read(Store::CharacterClassSkills, catalog, "Select * From CharacterClassSkill");
    Read(Store::CharacterClassPassiveSkills, catalog, "Select * From CharacterClassPassiveSkill");
    Read(Store::ResourceTypes, catalog, "Select * From ResourceType");
    Read(Store::Resource, catalog,
         "Select r.*, rt.Name as ResourceTypeName From Resource r join ResourceType rt on r.ResourceTypeID = rt.ID");
    Read(Store::Quests, catalog, "Select * From Quest");
    Read(Store::EnemyDifficultyGroups, catalog, "Select * From EnemyDifficultyGroup");
    Read(Store::Enemies, catalog, "Select * From Enemy");
    Read(Store::ResourceDropChance, catalog, "Select * From ResourceDropChance");
}

void ReadSaves(SqlManager& main, SqlManager& extra) {
    Read(Store::Characters, main, "Select *From Character");
    Read(Store::CharactersExtra, extra, "Select *From CharacterExtra");
    Read(Store::Items, main, "Select * From Item");
    Read(Store::CharacterSkills, main, "Select * From CharacterSkill");
    Read(Store::CharacterPassiveSkills, main, "Select * From CharacterPassiveSkill");
    // Sorted here so that AccountResourceComplete, filled from this list, has the same order.
    Read(Store::AccountResource, main, "Select * From AccountResource Order by ResourceID");
    ReadOne(Store::Settings, main, "Select * From Settings Where ID = 1");
    ReadOne(Store::SettingsExtra, extra, "Select * From SettingsExtra Where ID = 1");
    Read(Store::CharacterArenas, extra, "Select * From CharacterArena");
    Read(Store::CharacterQuests, extra, "Select * From CharacterQuest");
    Read(Store::ItemEnchantments, extra, "Select * From ItemEnchantment");
}

/// Hands each row to `merge` with the catalog row that its `column` names, and drops those that name none.
/// A 0 in an optional column names nothing, and passes.
template <class Row, class Key, class Entry, class Merge>
void Join(RecordList<Row>& rows, Key Row::*column, const RecordList<Entry>& catalog, std::string_view what, Merge merge,
          bool isOptional = false) {
    // The test also does the merging. It runs once per row, so a merge that appends to another
    // list adds one entry for each row that is kept.
    std::erase_if(rows, [&](const std::shared_ptr<Row>& row) {
        const Key key = (*row).*column;
        // A quest with EnemyID 0 and ItemTemplateID 7 passes the enemy join unchanged and has only
        // its item looked up.
        if (isOptional && key == Key{})
            return false;
        const auto entry = FindRecord(catalog, &Entry::ID, key);
        if (entry)
            merge(*row, entry);
        else
            Log::Warning("the catalog has no {} {}; a saved row that names it is skipped", what, static_cast<int>(key));
        // Drops the row from the memory only; the join leaves it in the save file.
        return !entry;
    });
}

/// A slot that the hero does not have is no slot.
void CheckSlot(int& slotNumber, int slotCount) {
    // With four slots, 1 to 4 stay, while -1 and 5 become 0, in the memory but not in the file.
    if (slotNumber < 0 || slotNumber > slotCount)
        slotNumber = 0;
}

void MergeData_Characters() {
    Join(Store::Characters, &CharacterDTO::CharacterClassID, Store::CharacterClasses, "class",
         [](CharacterDTO& hero, const auto& heroClass) { hero.CharacterClassName = heroClass->Name; });
}

void MergeData_Items() {
    Join(Store::Items, &ItemDTO::ItemTemplateID, Store::ItemTemplates, "item template",
         [](ItemDTO& item, const auto& itemTemplate) {
             item.CopyTraits(*itemTemplate);
             // The enchantments must have been read by now; an item that no row names gets none.
             item.Enchantment = FindRecord(Store::ItemEnchantments, &ItemEnchantmentDTO::ItemID, item.ID);
         });
    // Taken after the join, so items that were skipped do not turn up in the stash.
    Store::ItemsStash =
        FilterRecords(Store::Items, &ItemDTO::ItemLocationID, GameGlobals::ItemLocationDictionary::Stash);
}

void MergeData_ItemTemplates() {
    for (const auto& item : Store::ItemTemplates)
        item->ItemCraftTemplate =
            FilterRecords(Store::ItemCraftTemplates, &ItemCraftTemplateDTO::ItemTemplateID, item->ID);
}

void MergeData_SalvageTemplates() {
    // Salvage goes by item type, unlike crafting, which goes by template: two templates of type 3
    // get the same salvage rows.
    for (const auto& item : Store::ItemTemplates)
        item->SalvageTemplate =
            FilterRecords(Store::SalvageTemplates, &SalvageTemplateDTO::ItemTypeID, item->ItemTypeID);
}

void MergeData_CharacterQuests() {
    constexpr bool OPTIONAL = true;
    // The quest kind is required, so an unknown one drops the row. Enemy and item are optional: 0
    // passes, but any other ID that the catalog lacks still drops the quest.
    Join(Store::CharacterQuests, &CharacterQuestDTO::QuestID, Store::Quests, "quest",
         [](CharacterQuestDTO& quest, const auto& kind) { quest.Quest = kind; });
    Join(
        Store::CharacterQuests, &CharacterQuestDTO::EnemyID, Store::Enemies, "enemy",
        [](CharacterQuestDTO& quest, const auto& enemy) { quest.EnemyName = enemy->Name; }, OPTIONAL);
    Join(
        Store::CharacterQuests, &CharacterQuestDTO::ItemTemplateID, Store::ItemTemplates, "item template",
        [](CharacterQuestDTO& quest, const auto& item) { quest.ItemName = item->Name; }, OPTIONAL);
}

void MergeData_CharacterSkillsComplete() {
    // The join appends, so without this a reload would list the skills twice.
    Store::CharacterSkillsComplete.clear();
    Join(Store::CharacterSkills, &CharacterSkillDTO::SkillID, Store::Skills, "skill",
         [](CharacterSkillDTO& saved, const auto& skill) {
             // Corrected before the combined record is made from the saved one, so both have the
             // same slot.
             CheckSlot(saved.SkillSlotNumber, CurrentCharacterData::SKILL_SLOTS);
             Store::CharacterSkillsComplete.push_back(std::make_shared<CharacterSkillCompleteDTO>(*skill, saved));
         });
}

void MergeData_CharacterPassiveSkillsComplete() {
    Store::CharacterPassiveSkillsComplete.clear();
    Join(Store::CharacterPassiveSkills, &CharacterPassiveSkillDTO::PassiveSkillID, Store::PassiveSkills,
         "passive skill", [](CharacterPassiveSkillDTO& saved, const auto& skill) {
             CheckSlot(saved.PassiveSkillSlotNumber, CurrentCharacterData::PASSIVE_SKILL_SLOTS);
             Store::CharacterPassiveSkillsComplete.push_back(
                 std::make_shared<CharacterPassiveSkillCompleteDTO>(*skill, saved));
         });
}

void MergeData_AccountResourceComplete() {
    Store::AccountResourceComplete.clear();
    Join(Store::AccountResource, &AccountResourceDTO::ResourceID, Store::Resource, "resource",
         [](AccountResourceDTO& held, const auto& resource) {
             Store::AccountResourceComplete.push_back(
                 std::make_shared<AccountResourceCompleteDTO>(*resource, held.Amount));
         });
}

void UpdateMissingData(SqlManager& extra) {
    // These heroes have passed the class join, so no rows are made for one that was skipped.
    for (const auto& hero : Store::Characters) {
        if (!FindRecord(Store::CharacterArenas, &CharacterArenaDTO::CharacterID, hero->ID))
            Store::CharacterArenas.push_back(
                std::make_shared<CharacterArenaDTO>(ExtraSave::InsertArena(extra, hero->ID)));
        if (!Store::CharacterQuestExists(hero->ID))
            ExtraSave::InsertQuest(extra, *Store::GenerateNewCharacterQuest(*hero));
        if (!FindRecord(Store::CharactersExtra, &CharacterExtraDTO::CharacterID, hero->ID))
            Store::CharactersExtra.push_back(
                std::make_shared<CharacterExtraDTO>(ExtraSave::InsertName(extra, hero->ID, "Unknown")));
    }

    using enum GameGlobals::ResourceDictionary;
    const auto hasRow = [](auto id) { return FindRecord(Store::AccountResource, &AccountResourceDTO::ResourceID, id); };
    // Looks for rows, not amounts: potions used up to 0 do not bring the gift again, and a row for
    // either kind is enough to withhold both. A save with neither row ends up with 10 of each.
    if (!hasRow(HealthPotion) && !hasRow(ManaPotion)) {
        AccountResourceManager::ModifyAccountResourceByAmount(HealthPotion, FIRST_POTIONS);
        AccountResourceManager::ModifyAccountResourceByAmount(ManaPotion, FIRST_POTIONS);
    }
}

} // namespace

void GlobalDataLoader::ReloadData(SqlManager& dynamicSqlManager, SqlManager& dynamicExtra01SqlManager,
                                  SqlManager& staticSqlManager) {
    // At launch this is nested inside the transaction of OnInstanceCreate. It is given no
    // snapshot, so it covers the files; putting the memory back is left to the outer transaction
    // of GameDataManager.
    Transaction transaction = dynamicSqlManager.BeginTransaction();
    ReadCatalog(staticSqlManager);
    ReadSaves(dynamicSqlManager, dynamicExtra01SqlManager);

    MergeData_Characters();
    MergeData_Items();
    MergeData_ItemTemplates();
    MergeData_SalvageTemplates();
    MergeData_CharacterQuests();
    MergeData_CharacterSkillsComplete();
    MergeData_CharacterPassiveSkillsComplete();
    MergeData_AccountResourceComplete();

    UpdateMissingData(dynamicExtra01SqlManager);
    transaction.Commit();
}
