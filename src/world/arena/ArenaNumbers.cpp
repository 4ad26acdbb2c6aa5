/*
 * Works out the arena's enemy strength and round pay from round and tier. Enemy values grow
 * linearly from a base and are then scaled by difficulty group; pay is a factor for the resource
 * times round times tier. Sums are made in 64 bits and clamped, so large inputs level off and do
 * not wrap around.
 */
#include "world/arena/ArenaNumbers.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ArenaNumbers {

namespace {

using Group = GameGlobals::EnemyDifficultyGroupDictionary;
using Resource = GameGlobals::ResourceDictionary;

constexpr float DEFAULT_REWARD_FACTOR = 2;

struct GroupFactors {
    float Damage = 1;
    float Health = 1;
};

// The factors multiply the grown value: a base result of 100 gives a Boss 110 damage and 125
// health. A group not listed keeps 100 for both.
GroupFactors FactorsOf(Group group) {
    switch (group) {
    case Group::Easy: return {0.9f, 0.9f};
    case Group::Hard: return {1, 1.1f};
    case Group::Elite: return {1, 1.2f};
    case Group::Boss: return {1.1f, 1.25f};
    default: return {};
    }
}

/// base + perRound (round - 1) + perTier (tier - 1), without overflow.
int Grown(int base, int perRound, int round, int tier, int perTier) {
    // Round 1 and tier 1 add nothing, so they give exactly the base.
    const std::int64_t sum =
        std::int64_t{base} + std::int64_t{perRound} * (round - 1) + std::int64_t{perTier} * (std::int64_t{tier} - 1);
    // A negative sum becomes 0, and one too large for an int becomes the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

float RewardFactor(Resource resource) {
    switch (resource) {
    case Resource::Gold: return 15;
    case Resource::Gem: return 0.2f;
    case Resource::AlchemyStone: return 0.3f;
    default: return DEFAULT_REWARD_FACTOR;
    }
}

} // namespace

int EnemyDamage(int round, int tier, Group group) {
    using namespace GameGlobals;
    const int damage = Grown(ARENA_ENEMY_DAMAGE_BASE, ARENA_ROUND_DAMAGE, round, tier, ARENA_TIER_DAMAGE);
    const float product = static_cast<float>(damage) * FactorsOf(group).Damage;
    return RoundToInt(product);
}

int EnemyHealth(int round, int tier, Group group) {
    using namespace GameGlobals;
    const int health = Grown(ARENA_ENEMY_HEALTH_BASE, ARENA_ROUND_HEALTH, round, tier, ARENA_TIER_HEALTH);
    const float product = static_cast<float>(health) * FactorsOf(group).Health;
    return RoundToInt(product);
}

int RoundReward(Resource resource, int round, int tier) {
    // Potions are turned away first, as RewardFactor would otherwise give them the default factor.
    if (!IsRewarded(resource))
        return 0;
    // Each product rounded to single precision, as the pay has always been reckoned.
    const float perRound = RewardFactor(resource) * static_cast<float>(round);
    const float amount = perRound * static_cast<float>(tier);
    // Rounding up keeps small factors from paying nothing: gems in round 3 of tier 2 come to about
    // 1.2 and pay 2.
    return CeilToInt(amount);
}

bool IsRewarded(Resource resource) {
    return resource != Resource::HealthPotion && resource != Resource::ManaPotion &&
           resource != Resource::RebirthPotion;
}

int SaturatedSum(int a, int b) {
    // Widening one operand is enough to make the addition 64-bit, which holds the sum of any two
    // ints.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace ArenaNumbers
