/*
 * Turns each change to a hero, item, resource or setting into SQL on the two save files, and
 * starts the load of the records at launch. At creation it opens a transaction, adds missing
 * tables, lets GlobalDataLoader fill GameGlobalData and commits. Afterwards callers pass a changed
 * record to the matching write, which binds its fields as parameters. Writes of several statements
 * open their own transaction; those of one statement leave any grouping to the caller. Names,
 * quests, arena results and enchantments live in the extra save, the rest of a hero or item in the
 * main one.
 */
#include "data/GameDataManager.h"

#include "data/DevelopmentBuildManager.h"
#include "data/ExtraSave.h"
#include "data/GlobalDataLoader.h"
#include "engine/core/Errors.h"
#include "engine/scene/Fields.h"
#include "engine/storage/SqlManager.h"
#include "state/GameGlobalData.h"
#include "state/StoreSnapshot.h"

#include <fmt/format.h>

namespace {

// In SQL a comparison with NULL is not true, so an item without an owner is not matched by the
// deletes of DismissCharacter.
SqlValue OwnerOrNull(const std::string& characterID) {
    return characterID.empty() ? SqlValue(nullptr) : SqlValue(characterID);
}

template <class Place>
SqlValue PlaceOrNull(Place place) {
    // None and anything below it are stored as NULL.
    return place > Place::None ? SqlValue(place) : SqlValue(nullptr);
}

} // namespace

void GameDataManager::Describe(Fields& fields) {
    fields("MainSqlManager", MainSqlManager);
    fields("MainExtra01SqlManager", MainExtra01SqlManager);
    fields("StaticSqlManager", StaticSqlManager);
    fields("IsDevelopmentScreen", IsDevelopmentScreen);
}

void GameDataManager::OnInstanceCreate() {
    // A repeated call after a successful load does nothing.
    if (_initialDataLoaded || IsDevelopmentScreen)
        return;
    try {
        // One transaction, so that a save which turns out to be unreadable is left as it was.
        Transaction transaction = BeginTransaction();
        // The tables have to exist before the load, which selects from each of them.
        UpgradeDatabases();
        LoadInitialGameData();
        transaction.Commit();
    } catch (const SqlError& error) {
        // By now the transaction, a local of the try block, has been destroyed without a commit.
        // Only SqlError becomes a FatalError; other exceptions pass through unchanged.
        throw FatalError(std::string("cannot load the game's data: ") + error.what());
    }
}

// The callers change the memory first: should the files refuse, the memory goes back with them.
Transaction GameDataManager::BeginTransaction() {
    // The snapshot is taken at this call and travels inside the restoring function. A change made
    // to the memory before the call is already part of it and would not be undone, so an action
    // that needs the memory put back has to begin its transaction before it touches the records.
    return MainSqlManager->BeginTransaction([snapshot = StoreSnapshot::Take()] { snapshot.Restore(); });
}

void GameDataManager::UpgradeDatabases() {
    ExtraSave::AddMissingTables(*MainExtra01SqlManager);
}

void GameDataManager::ReloadData() {
    GlobalDataLoader::ReloadData(*MainSqlManager, *MainExtra01SqlManager, *StaticSqlManager);
}

void GameDataManager::LoadInitialGameData() {
    ReloadData();
    // Set after ReloadData has returned, so a load that throws leaves the flag false.
    _initialDataLoaded = true;
}

void GameDataManager::OverwriteMainSave() {
    // Has to come first, because the deletes below keep what belongs to the fresh save. It lies
    // outside the transaction, so a failure further down does not bring the old main save back.
    // Nothing here calls ReloadData; that is left to the caller.
    MainSqlManager->Reinitialize();
    // Left behind, they would stay in the file for good: no hero or item of theirs is ever loaded again to remove them.
    Transaction transaction = BeginTransaction();
    // These statements run through the extra manager, yet they read Character and Item of the main
    // save, so both files must be reachable from the one connection.
    for (const char* table : {"CharacterArena", "CharacterQuest", "CharacterExtra"})
        MainExtra01SqlManager->Execute(
            fmt::format("Delete From {} Where CharacterID Not In (Select ID From Character)", table));
    // Goes by item and not by hero: the enchantment of an unowned item has a NULL CharacterID,
    // which says nothing about whether the item still exists.
    MainExtra01SqlManager->Execute("Delete From ItemEnchantment Where ItemID Not In (Select ID From Item)");
    transaction.Commit();
}

std::string GameDataManager::CreateCharacter(const std::string& portraitSprite, const CharacterClassDTO& characterClass,
                                             const std::string& characterName) {
    const std::string id = Random::NewGuid();
    const int level = DevelopmentBuildManager::CreateCharacterLevel();

    Transaction transaction = BeginTransaction();
    // A hero of level 1 starts with POINTS_PER_LEVEL * 0 = 0 free points, one of level 5 with four
    // times POINTS_PER_LEVEL. The attributes begin at the values of the class, with area 1 and
    // level 1 unlocked.
    MainSqlManager->Execute("Insert Into Character (ID, CharacterClassID, Level, Experience, AvailablePoints, "
                            "Strength, Agility, Intelligence, Vitality, PortraitSprite, UnlockedArea, UnlockedLevel, "
                            "IsDead, LastDeadTimeTicks) Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {id, characterClass.ID, level, 0, GameGlobals::POINTS_PER_LEVEL * (level - 1),
                             characterClass.Strength, characterClass.Agility, characterClass.Intelligence,
                             characterClass.Vitality, portraitSprite, 1, 1, false, 0});
    // The skills of the class come from the catalog in memory, so the data must have been loaded.
    // Each starts at level 1 in slot 0, which the loader treats as no slot.
    for (const auto& skill : GameGlobalData::CharacterClassSkills)
        if (skill->CharacterClassID == characterClass.ID)
            MainSqlManager->Execute(
                "Insert Into CharacterSkill (CharacterID, SkillID, SkillLevel, SkillSlotNumber) Values(?, ?, ?, ?)",
                {id, skill->SkillID, 1, 0});
    for (const auto& passive : GameGlobalData::CharacterClassPassiveSkills)
        if (passive->CharacterClassID == characterClass.ID)
            MainSqlManager->Execute("Insert Into CharacterPassiveSkill (CharacterID, PassiveSkillID, "
                                    "PassiveSkillLevel, PassiveSkillSlotNumber) Values(?, ?, ?, ?)",
                                    {id, passive->PassiveSkillID, 1, 0});
    // Without these two rows the next load would add them itself, with the name "Unknown". No
    // quest is written here; UpdateMissingData makes one when the hero is first loaded.
    ExtraSave::InsertArena(*MainExtra01SqlManager, id);
    ExtraSave::InsertName(*MainExtra01SqlManager, id, characterName);
    transaction.Commit();
    return id;
}

void GameDataManager::DismissCharacter(const std::string& characterID) {
    Transaction transaction = BeginTransaction();
    MainSqlManager->Execute("Delete from Item Where CharacterID = ?", {characterID});
    MainSqlManager->Execute("Delete from CharacterSkill Where CharacterID = ?", {characterID});
    MainSqlManager->Execute("Delete from CharacterPassiveSkill Where CharacterID = ?", {characterID});
    MainSqlManager->Execute("Delete from Character Where ID = ?", {characterID});
    MainExtra01SqlManager->Execute("Delete from CharacterArena Where CharacterID = ?", {characterID});
    MainExtra01SqlManager->Execute("Delete from CharacterQuest Where CharacterID = ?", {characterID});
    // Found by owner, which works because UpdateItem copies each new owner into the enchantment
    // row.
    MainExtra01SqlManager->Execute("Delete from ItemEnchantment Where CharacterID = ?", {characterID});
    MainExtra01SqlManager->Execute("Delete from CharacterExtra Where CharacterID = ?", {characterID});
    transaction.Commit();
}

// Class and portrait are set at creation and not written again; the name has its own row in the
// extra save, changed by RenameCharacter.
void GameDataManager::SaveCharacterData(const CharacterDTO& character) {
    MainSqlManager->Execute(
        "Update Character Set Level = ?, Experience = ?, AvailablePoints = ?, Strength = ?, Agility = ?, Intelligence "
        "= ?, Vitality = ?, UnlockedArea = ?, UnlockedLevel = ?, IsDead = ?, LastDeadTimeTicks  = ? Where ID = ?",
        {character.Level, character.Experience, character.AvailablePoints, character.Strength, character.Agility,
         character.Intelligence, character.Vitality, character.UnlockedArea, character.UnlockedLevel, character.IsDead,
         character.LastDeadTimeTicks, character.ID});
}

void GameDataManager::RenameCharacter(const std::string& characterID, const std::string& characterName) {
    MainExtra01SqlManager->Execute("Update CharacterExtra Set Name = ? Where CharacterID = ?",
                                   {characterName, characterID});
}

void GameDataManager::SaveNewItem(const ItemDTO& item) {
    MainSqlManager->Execute("Insert Into Item (ID, ItemTemplateID, CharacterID, ItemLocationID, EquipmentSlotID, "
                            "Defense, Damage) Values (?, ?, ?, ?, ?, ?, ?)",
                            {item.ID, item.ItemTemplateID, OwnerOrNull(item.CharacterID), item.ItemLocationID,
                             item.EquipmentSlotID, item.Defense, item.Damage});
}

void GameDataManager::UpdateItem(const ItemDTO& item) {
    const SqlValue owner = OwnerOrNull(item.CharacterID);
    Transaction transaction = BeginTransaction();
    // Defense and damage are left alone here; EnchantItem writes those.
    MainSqlManager->Execute("Update Item Set CharacterID = ?, ItemLocationID = ?, EquipmentSlotID = ? Where ID = ?",
                            {owner, PlaceOrNull(item.ItemLocationID), PlaceOrNull(item.EquipmentSlotID), item.ID});
    // Matches no row for an item that was never enchanted, which SQLite does not treat as an
    // error.
    MainExtra01SqlManager->Execute("Update ItemEnchantment Set CharacterID = ? Where ItemID = ?", {owner, item.ID});
    transaction.Commit();
}

void GameDataManager::DeleteItem(const ItemDTO& item) {
    Transaction transaction = BeginTransaction();
    MainSqlManager->Execute("Delete from Item Where ID = ?", {item.ID});
    MainExtra01SqlManager->Execute("Delete from ItemEnchantment Where ItemID = ?", {item.ID});
    transaction.Commit();
}

void GameDataManager::EnchantItem(const ItemDTO& item, bool isFirstEnchantment) {
    // The caller must have set Enchantment, as it is dereferenced before anything is written.
    const ItemEnchantmentDTO& enchantment = *item.Enchantment;
    Transaction transaction = BeginTransaction();
    MainSqlManager->Execute("Update Item Set Damage = ?, Defense = ? Where ID = ?",
                            {item.Damage, item.Defense, item.ID});
    // MainStatBase is written only with the first enchantment; later ones change the level and the
    // current value, so the base is kept. Passing true twice would add a second row for the same
    // item, because the table that AddMissingTables makes has no unique key.
    if (isFirstEnchantment)
        MainExtra01SqlManager->Execute("Insert Into ItemEnchantment(ItemID, CharacterID, EnchantmentLevel, "
                                       "MainStatBase, MainStatCurrent) Values (?, ?, ?, ?, ?)",
                                       {enchantment.ItemID, OwnerOrNull(enchantment.CharacterID),
                                        enchantment.EnchantmentLevel, enchantment.MainStatBase,
                                        enchantment.MainStatCurrent});
    else
        MainExtra01SqlManager->Execute(
            "Update ItemEnchantment Set EnchantmentLevel = ?, MainStatCurrent = ? Where ItemID = ?",
            {enchantment.EnchantmentLevel, enchantment.MainStatCurrent, enchantment.ItemID});
    transaction.Commit();
}

// A row is found by hero and skill together, as neither names it alone.
void GameDataManager::UpdateCharacterSkill(const CharacterSkillCompleteDTO& characterSkill) {
    MainSqlManager->Execute(
        "Update CharacterSkill Set SkillLevel = ?, SkillSlotNumber = ? Where CharacterID = ? and SkillID = ?",
        {characterSkill.SkillLevel, characterSkill.SkillSlotNumber, characterSkill.CharacterID,
         characterSkill.SkillID});
}

void GameDataManager::UpdateCharacterPassiveSkill(const CharacterPassiveSkillCompleteDTO& characterPassiveSkill) {
    MainSqlManager->Execute("Update CharacterPassiveSkill Set PassiveSkillLevel = ?, PassiveSkillSlotNumber = ? Where "
                            "CharacterID = ? and PassiveSkillID = ?",
                            {characterPassiveSkill.PassiveSkillLevel, characterPassiveSkill.PassiveSkillSlotNumber,
                             characterPassiveSkill.CharacterID, characterPassiveSkill.PassiveSkillID});
}

void GameDataManager::SaveCharacterQuest(const CharacterQuestDTO& characterQuest) {
    Transaction transaction = BeginTransaction();
    // The delete makes this a replacement and keeps one quest per hero. UpdateCharacterQuest
    // depends on that, since it looks for CharacterID alone and would change every quest of the
    // hero.
    MainExtra01SqlManager->Execute("Delete from CharacterQuest where CharacterID = ?", {characterQuest.CharacterID});
    ExtraSave::InsertQuest(*MainExtra01SqlManager, characterQuest);
    transaction.Commit();
}

void GameDataManager::UpdateCharacterQuest(const CharacterQuestDTO& characterQuest) {
    MainExtra01SqlManager->Execute("Update CharacterQuest Set Progress = ?, InProgress = ? Where CharacterID = ?",
                                   {characterQuest.Progress, characterQuest.InProgress, characterQuest.CharacterID});
}

void GameDataManager::UpdateCharacterArena(const CharacterArenaDTO& characterArena) {
    MainExtra01SqlManager->Execute(
        "Update CharacterArena Set Name = ?, BestArenaTier = ?, BestArenaRound = ? Where CharacterID = ?",
        {characterArena.Name, characterArena.BestArenaTier, characterArena.BestArenaRound, characterArena.CharacterID});
}

// A resource without a row needs this insert first; UpdateAccountResource would find nothing to
// change.
void GameDataManager::SaveNewAccountResource(const AccountResourceDTO& accountResource) {
    MainSqlManager->Execute("Insert Into AccountResource (ResourceID, Amount) Values (?, ?)",
                            {accountResource.ResourceID, accountResource.Amount});
}

void GameDataManager::UpdateAccountResource(const AccountResourceDTO& accountResource) {
    // Writes the new total, not the difference, so the record must already hold the sum.
    MainSqlManager->Execute("Update AccountResource Set Amount = ? Where ResourceID = ?",
                            {accountResource.Amount, accountResource.ResourceID});
}

void GameDataManager::UpdateSettings(const SettingsDTO& settings, const SettingsExtraDTO& settingsExtra) {
    Transaction transaction = BeginTransaction();
    // Each file keeps its settings in the row with ID 1. DatabaseVersion is not among the values
    // written.
    MainSqlManager->Execute("Update Settings Set ControlMode = ?, SoundsVolume = ?, MusicVolume = ? Where ID = 1",
                            {settings.ControlMode, settings.SoundsVolume, settings.MusicVolume});
    MainExtra01SqlManager->Execute("Update SettingsExtra Set ShowDamage = ?, ShowEnemySelection = ?, ExtraOption1 = ?, "
                                   "ExtraOption2 = ?,  ExtraOption3 = ?,  ExtraOption4 = ?  Where ID = 1",
                                   {settingsExtra.ShowDamage, settingsExtra.ShowEnemySelection,
                                    settingsExtra.ExtraOption1, settingsExtra.ExtraOption2, settingsExtra.ExtraOption3,
                                    settingsExtra.ExtraOption4});
    transaction.Commit();
}
