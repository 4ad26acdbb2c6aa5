#pragma once

#include "state/GameGlobalData.h"

/// Puts the saves into the state from which a test, a scenario or a benchmark wants to start, and reads them back.
namespace playtest::SaveSetup {

/// Loads the databases, unless a scene already has.
void LoadGameData();

/// Adds a hero with a starting weapon, and the points of its level unspent. It becomes the playing hero.
CurrentCharacterData& CreateHero(const std::string& className = "Warrior", int level = 1,
                                 const std::string& name = "Tester");

/// Gives the playing hero, or the stash, the lowest roll of the catalog's item of that name.
std::shared_ptr<ItemDTO>
GiveItem(const std::string& name,
         GameGlobals::ItemLocationDictionary location = GameGlobals::ItemLocationDictionary::Bag);

/// Adds this many items of many kinds and tiers.
void GiveAssortedItems(int count,
                       GameGlobals::ItemLocationDictionary location = GameGlobals::ItemLocationDictionary::Bag);

/// Runs a statement on the files themselves, through a connection of its own that sees all three. The result has "|"
/// between columns and ";" between rows.
std::string Sql(const std::string& statement);

} // namespace playtest::SaveSetup
