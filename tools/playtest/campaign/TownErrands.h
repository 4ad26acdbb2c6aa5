#pragma once

#include "playtest/Driver.h"

#include <string>

namespace playtest {

/// What the bot has done in Stone Hall, over the whole run.
struct Errands {
    int Visits = 0;
    int Sold = 0;
    int Bought = 0;
    int Crafted = 0;
    int Enchanted = 0;
    int Brewed = 0;
    int Stored = 0;
    int Taken = 0;

    std::string Summary() const;
};

/// Potions a careful hero carries down.
inline constexpr int POTIONS_WANTED = 30;
/// Potions for the arena, whose 25 rounds follow one another with no way to town between them.
inline constexpr int ARENA_POTIONS_WANTED = 90;

/// From the start screen with the hero chosen, a walk through Stone Hall to each of its townsfolk: the merchant buys
/// what the hero will not wear and sells him what is better, the keeper stores gear for later and hands it back once
/// the hero is ready for it, the smith crafts, the alchemist brews health potions up to `potionsWanted`; then the hero
/// puts on what is better and enchants what he wears while the account allows. Ends on the start screen with the hero
/// chosen again.
void VisitTown(Driver& driver, Errands& errands, int potionsWanted = POTIONS_WANTED);

/// Whether the town has something for the hero now: his bag is full, his potions are few and he can brew more, the
/// smith's recipes as last seen hold a better weapon for now or his next level, or other gear that beats his and that
/// he can pay for (on Hard, as soon as he has saved up for it), the merchant has restocked since he last looked and he
/// has gold to spend, or the stock, as last seen, holds something better that he can pay for.
bool HasErrandsInTown();

} // namespace playtest
