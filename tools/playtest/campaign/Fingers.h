#pragma once

#include "data/records/ItemRecords.h"
#include "playtest/Driver.h"

#include <memory>
#include <string>

class Node;

/// The bot's fingers on the windows between levels: keys by their caption or name, and items by the cell that shows
/// them. Each press is a touch where a player's finger would land.
namespace playtest::Fingers {

/// Waits for the key and touches it; a key that shows but that no finger reaches stops the bot.
void Tap(Driver& driver, const std::string& name);
/// Touches the key if it shows now; true when it did.
bool TapIfShown(Driver& driver, const std::string& name);
/// Touches the node at a point that a finger reaches.
void Touch(Driver& driver, const Node& key);
/// Turns the grid of that name to the page of the item and touches its cell. False when the grid does not show it.
bool TapItem(Driver& driver, const std::string& grid, const std::shared_ptr<ItemDTO>& item);
/// Lets a window open or close.
void Settle(Driver& driver);

} // namespace playtest::Fingers
