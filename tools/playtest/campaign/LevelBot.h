#pragma once

#include "playtest/Driver.h"
#include "playtest/Steering.h"
#include "state/AdventureProgressManager.h"

#include <stdexcept>
#include <string>

namespace playtest {

/// The first area of the game's second round, where the enemies are harder.
inline constexpr int FIRST_HARD_AREA = AdventureProgressManager::AreaCount / 2 + 1;

/// The bot found no way on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The keys that the bot holds down, and a key tapped with the others let go.
class Hands : public Steering::HeldKeys {
public:
    void Tap(Driver& driver, const std::string& key) {
        Hold({});
        driver.Press(key);
    }
};

/// How a level went.
struct LevelOutcome {
    /// True when the hero came through, false when he fell.
    bool IsThrough = false;
    /// Seconds spent in rooms with a living enemy, and the enemies that fell meanwhile.
    double FightingSeconds = 0;
    int Kills = 0;
    int Looted = 0;
    int HealthPotionsDrunk = 0;
    int HealthPotionsFound = 0;
    /// From when the hero first went for the boss to its fall; negative on a level without one.
    double BossSeconds = -1;
    /// The health potions drunk from then to its fall, and the mana potions, which pay for a mana shield's share.
    int BossPotions = 0;
    int BossManaPotions = 0;
    /// What the bot was about when it last decided.
    std::string Doing;
};

/// Plays the dungeon level that has begun, from its first frame to the scene that follows it: fights, empties the
/// containers of each cleared room and walks to the exit. With `isTending`, a hero who gains a level on the way puts on
/// what now fits, and spends his points, once the room is clear. Raises Stuck when it finds no way on.
LevelOutcome PlayOneLevel(Driver& driver, Hands& hands, bool isTending = false);

} // namespace playtest
