#pragma once

#include <optional>
#include <set>
#include <string>

class EnemyAI;
class Player;

namespace playtest {

/// Whether the enemy is loosing a shot that flies straight at where the hero stood, which a step aside lets pass.
bool IsStraightShot(const EnemyAI& foe);

/// A blade strikes from this near; further off, the hero closes in.
inline constexpr float STRIKING_DISTANCE = 2;

/// Below this share of his health, or of his mana, the hero drinks a potion of it.
inline constexpr float DRINKING_SHARE = 0.5f;

/// Whether the hero's health is below the share at which he drinks.
bool IsHurt();

/// Adds the potion keys, Q for health and E for mana, for what has run below the drinking share.
void AddDrinkingKeys(std::set<std::string>& keys);

/// The key of the skill on the HUD's bar that the mana pays for and that deals most, an area skill counting `crowd`
/// enemies caught, unless it is the one chosen already. The weapon's own blow, which wins mana back, when none can be
/// paid for.
std::optional<std::string> BestSkillKey(const Player& hero, int crowd = 1);

} // namespace playtest
