#pragma once

#include <string>
#include <vector>

/// What must hold of the saves and the game's memory between any two frames of play.
namespace playtest::SaveAudit {

/// A line for each record that the memory and a fresh read of the files tell apart.
std::vector<std::string> Differences();
/// A line for each negative amount, item kept in two places and slot taken twice.
std::vector<std::string> BrokenRules();
/// A line when the game is paused and should not be, or the other way round. Only between windows' arrivals and
/// departures, and not while a scene loads.
std::vector<std::string> PauseFaults();

} // namespace playtest::SaveAudit
