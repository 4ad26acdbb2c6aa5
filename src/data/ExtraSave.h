#pragma once

#include "data/Records.h"

class SqlManager;

/// The tables and rows that an older extra save may lack.
namespace ExtraSave {

void AddMissingTables(SqlManager& extra);

/// These two return the row that they wrote.
CharacterArenaDTO InsertArena(SqlManager& extra, const std::string& characterID);
CharacterExtraDTO InsertName(SqlManager& extra, const std::string& characterID, const std::string& name);
void InsertQuest(SqlManager& extra, const CharacterQuestDTO& quest);

} // namespace ExtraSave
