#pragma once

#include "playtest/Driver.h"

#include <string>

namespace playtest {

/// From the start screen with the hero chosen, fights the first tier of the arena by keys: locks on, closes in,
/// strikes and drinks when hurt. Returns how it went: won, or the round where the hero fell. A fallen hero is left
/// on the start screen to be revived; a winner collects the arena's pay there.
struct ArenaOutcome {
    bool IsWon = false;
    std::string Text;
};
ArenaOutcome FightArenaTier(Driver& driver);

} // namespace playtest
