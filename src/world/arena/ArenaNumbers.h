#pragma once

#include "state/GameGlobals.h"

/// The strength of the arena's enemies and the pay of its rounds, by round and tier. Every figure stops at the largest
/// integer, however high the tier.
namespace ArenaNumbers {

int EnemyDamage(int round, int tier, GameGlobals::EnemyDifficultyGroupDictionary group);
int EnemyHealth(int round, int tier, GameGlobals::EnemyDifficultyGroupDictionary group);

/// Of one round won; none for potions.
int RoundReward(GameGlobals::ResourceDictionary resource, int round, int tier);
bool IsRewarded(GameGlobals::ResourceDictionary resource);

/// a + b, held at the largest integer.
int SaturatedSum(int a, int b);

} // namespace ArenaNumbers
