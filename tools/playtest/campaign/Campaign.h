#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// A bot plays a new hero of that class through the dungeons, by the keys that a player would press, until the end of
/// the area named (or numbered) `untilArea`, or of the last. It prints a line a level, and last "finished …" or
/// "stuck …". Returns whether it finished. A bare hero never equips, spends points, sets skills, takes quests or goes
/// to town. A resumed campaign goes on with the first hero saved in the data folder, from the furthest level it has
/// unlocked, and makes a new one only when there is none.
/// The bot plays the dungeon level that has begun, or is about to, until the hero leaves it by its exit: it fights,
/// empties the containers of each cleared room and walks to the portal. Raises a Failure when the hero falls or the bot
/// finds no way on.
void PlayLevel(Driver& driver);

bool PlayCampaign(const Settings& settings, int characterClass, const std::string& untilArea, bool isBare = false,
                  bool isResumed = false);

} // namespace playtest
