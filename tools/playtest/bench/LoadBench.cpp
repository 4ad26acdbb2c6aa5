/*
 * Fills the bags of as many heroes as the game allows, and the stash, then reports the median time
 * of reloading all that data.
 */
#include "data/GameDataManager.h"
#include "playtest/SaveSetup.h"
#include "playtest/bench/Benchmarks.h"

namespace playtest {

void BenchFullLoad(Driver&) {
    constexpr int RUNS = 15;
    for (int hero = 0; hero < GameGlobals::MAX_CHARACTERS; ++hero) {
        SaveSetup::CreateHero();
        SaveSetup::GiveAssortedItems(GameGlobals::MAX_BAG_ITEMS);
    }
    SaveSetup::GiveAssortedItems(GameGlobals::MAX_STASH_ITEMS, GameGlobals::ItemLocationDictionary::Stash);

    Timings timings;
    // Only the reload is timed, not the filling above.
    for (int run = 0; run < RUNS; ++run)
        timings.Measure([] { GameDataManager::Instance->ReloadData(); });
    Report("full_load_ms", timings.Median());
}

} // namespace playtest
