#pragma once

#include "data/records/ItemRecords.h"
#include "playtest/Driver.h"

#include <set>
#include <string>

/// What the bot does in the hero window before a level: points, gear, skills and the quest. Each opens the window
/// from the HUD by its key, works its tabs by touch and closes it again.
namespace playtest {

/// Whether the hero is better off wearing the item than what he wears in its place, and may wear it. A weapon must be
/// of the kind he fights with, so that the bot's way of fighting still fits. With `isNowOnly` false the level asked for
/// is overlooked, and so are the attributes that his points raise, so that an item for later can be told apart.
bool IsBetter(const ItemDTO& item, bool isNowOnly = true);

/// Shares the unspent points between the class's own attribute and vitality.
void SpendPoints(Driver& driver);

/// Looks at each item of the bag on the items page, and puts on those that are better. An item that would not go on
/// is remembered in `refused`.
void EquipBetterItems(Driver& driver, std::set<std::string>& refused);

/// Puts the strongest active skills that the hero's level allows into the bar's slots, and the latest passives into
/// theirs. Returns how many it moved.
int SetSkills(Driver& driver);
/// The names of the skills in the bar's slots, for the record.
std::string SkillBar();

/// Claims a finished quest and starts the one offered. A quest that has not moved on for some levels is traded for
/// another by watching the advert that the quest page offers. Counts what it did.
struct QuestTally {
    int Started = 0;
    int Claimed = 0;
    int Traded = 0;
    /// Levels begun since the quest's progress last changed, and that progress.
    int LevelsStill = 0;
    float LastProgress = 0;
};
void TendQuest(Driver& driver, QuestTally& tally);

} // namespace playtest
