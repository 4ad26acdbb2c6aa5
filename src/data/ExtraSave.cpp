/*
 * Brings the extra save up to the layout that the loader and GameDataManager expect, and writes
 * the rows for a hero's arena record, name and quest. AddMissingTables has to run before the
 * loader selects from these tables. The insert functions neither look for an existing row nor open
 * a transaction; their callers see to both.
 */
#include "data/ExtraSave.h"

#include "engine/storage/SqlManager.h"

namespace ExtraSave {

namespace {

/// True if the table had to be made. SQLite keeps the statement's text, so its layout is part of the save format.
bool AddTable(SqlManager& extra, std::string_view name, std::initializer_list<std::string_view> columns) {
    if (!extra.QueryGeneric(fmt::format("SELECT name FROM sqlite_master WHERE type = 'table'and name = '{}'", name))
             .empty())
        return false;
    // For two columns this gives the opening bracket, a line break with 16 spaces, the first
    // column, a comma, the same break, the second column and the closing bracket.
    const std::string newLine = "\r\n" + std::string(16, ' ');
    extra.Execute(fmt::format("CREATE TABLE {} ({}{})", name, newLine, fmt::join(columns, "," + newLine)));
    return true;
}

} // namespace

void AddMissingTables(SqlManager& extra) {
    Transaction transaction = extra.BeginTransaction();
    AddTable(extra, "CharacterQuest",
             {"CharacterID    VARCHAR(255)", "QuestID        INTEGER", "Progress       NUMERIC",
              "Required       NUMERIC", "ItemTemplateID INTEGER", "EnemyID        INTEGER", "Area           INTEGER",
              "Level          INTEGER", "InProgress     INTEGER"});
    AddTable(extra, "ItemEnchantment",
             {"ItemID           VARCHAR (255)", "CharacterID      VARCHAR (255)", "EnchantmentLevel INTEGER",
              "MainStatBase     INTEGER", "MainStatCurrent  INTEGER"});
    // The new table gets its single row, ID 1, which the loader requires and UpdateSettings
    // changes. It is inserted only when the table was just made; otherwise each launch would add
    // another.
    if (AddTable(extra, "SettingsExtra",
                 {"ID                 INTEGER", "ShowDamage         INTEGER", "ShowEnemySelection INTEGER",
                  "ExtraOption1       VARCHAR (255)", "ExtraOption2       VARCHAR (255)",
                  "ExtraOption3       VARCHAR (255)", "ExtraOption4       VARCHAR (255)",
                  "ExtraOption5       VARCHAR (255)"}))
        extra.Execute("Insert Into SettingsExtra (ID, ShowDamage, ShowEnemySelection) Values (?, ?, ?)",
                      {1, true, true});
    AddTable(extra, "CharacterExtra",
             {"CharacterID  VARCHAR (255)", "Name         VARCHAR (255)", "ExtraField01 VARCHAR (255)",
              "ExtraField02 VARCHAR (255)", "ExtraField03 VARCHAR (255)", "ExtraField04 VARCHAR (255)",
              "ExtraField05 VARCHAR (255)"});
    transaction.Commit();
}

CharacterArenaDTO InsertArena(SqlManager& extra, const std::string& characterID) {
    const CharacterArenaDTO arena{.CharacterID = characterID, .BestArenaTier = 1, .BestArenaRound = 1};
    extra.Execute("Insert Into CharacterArena  (CharacterID, Name, BestArenaTier, BestArenaRound) Values(?, ?, ?, ?)",
                  {arena.CharacterID, arena.Name, arena.BestArenaTier, arena.BestArenaRound});
    return arena;
}

CharacterExtraDTO InsertName(SqlManager& extra, const std::string& characterID, const std::string& name) {
    extra.Execute("Insert Into CharacterExtra  (CharacterID, Name) Values(?, ?)", {characterID, name});
    // Handed back so that UpdateMissingData can add the same row to the memory without a second
    // query.
    return {characterID, name};
}

// Does not remove an earlier quest, so SaveCharacterQuest deletes the hero's row first.
void InsertQuest(SqlManager& extra, const CharacterQuestDTO& quest) {
    extra.Execute("Insert Into CharacterQuest(CharacterID, QuestID , Progress, Required, ItemTemplateID, EnemyID, "
                  "Area, Level, InProgress) Values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {quest.CharacterID, quest.QuestID, quest.Progress, quest.Required, quest.ItemTemplateID,
                   quest.EnemyID, quest.Area, quest.Level, quest.InProgress});
}

} // namespace ExtraSave
