#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// A bot plays a new hero of that class through the dungeons, by the keys that a player would press, until the end of
/// the area named (or numbered) `untilArea`, or of the last. It prints a line a level, and last "finished …" or
/// "stuck …". Returns whether it finished.
bool PlayCampaign(const Settings& settings, int characterClass, const std::string& untilArea);

/// The same bot plays the dungeon level on the screen, by the same keys, until the scene that follows it; throws when
/// it gets stuck.
void PlayLevel(Driver& driver);

} // namespace playtest
