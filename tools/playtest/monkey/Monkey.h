#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// How long and how the monkey plays.
struct MonkeyOptions {
    std::int64_t Frames = 10'000;
    /// Starts from saves with every class, many items, much gold, every area open and a hero who can win the arena's
    /// rounds. Every other seed does anyway.
    bool IsRich = false;
    /// The saves and the rules are checked this often.
    int CheckEvery = 30;
    /// Keys, by name, that it hides before they can be pressed: ways into what is not finished yet.
    std::vector<std::string> Spared;
};

/// Plays the game with random fingers, keys, pad, resizes and text, checking the saves as it goes. A fault raises a
/// Failure that names the seed and the frame; the scenes and windows reached are printed in either case.
void RunMonkey(const Settings& settings, const MonkeyOptions& options);

} // namespace playtest
