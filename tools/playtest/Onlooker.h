#pragma once

#include "engine/core/Math.h"
#include "ui/kit/UIGamepadAssistant.h"

#include <map>
#include <string>
#include <vector>

class Label;

/// What a player sees of the interface just now.
namespace playtest::Onlooker {

/// Those that have something to read, back to front.
std::vector<Label*> Labels();
/// Without tags, and with a space for each line break.
std::string TextOf(const Label& label);
/// Some label holds these words.
bool SeesText(const std::string& text);

/// All that a finger can work, back to front.
std::vector<Node*> Keys();
/// The first text on or below a node.
std::string CaptionOf(const Node& key);
/// The front-most key with that caption, or else with that name or end of its path ("Bag/Cell3"). Null when none shows.
Node* FindKey(const std::string& name);
/// A point at which a finger reaches the key, if one does.
std::optional<Vec2> ReachablePoint(const Node& key);

/// The fewest d-pad steps from a key to each that the cursor can reach.
std::map<const UITouchKey*, std::vector<UIGamepadAssistant::CursorDirections>> CursorRoutes(const UITouchKey& from);

/// A line for each text that is cut off, tiny or over another, each key that is tiny, covered or over another, all that
/// leaves the screen, and each key that the gamepad cursor cannot reach; at 4:3, 16:9 and 21:9.
std::vector<std::string> Faults();

} // namespace playtest::Onlooker
