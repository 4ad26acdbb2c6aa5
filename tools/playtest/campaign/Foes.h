#pragma once

#include <optional>
#include <string>

class EnemyAI;
class Player;

namespace playtest {

/// Whether the enemy is loosing a shot that flies straight at where the hero stood, which a step aside lets pass.
bool IsStraightShot(const EnemyAI& foe);

/// The key of the skill on the HUD's bar that the mana pays for and that deals most, an area skill counting `crowd`
/// enemies caught, unless it is the one chosen already. The weapon's own blow, which wins mana back, when none can be
/// paid for.
std::optional<std::string> BestSkillKey(const Player& hero, int crowd = 1);

} // namespace playtest
