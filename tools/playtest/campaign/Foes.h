#pragma once

class EnemyAI;

namespace playtest {

/// Whether the enemy is loosing a shot that flies straight at where the hero stood, which a step aside lets pass.
bool IsStraightShot(const EnemyAI& foe);

} // namespace playtest
