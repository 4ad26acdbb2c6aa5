#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <span>
#include <string>

/// The game's shared vocabulary. The numbers of the `Dictionary` enumerations are written to the saves and the catalog.
namespace GameGlobals {

// clang-format off
enum class ItemTypesDictionary {
    None, Armor, Axe, Boots, Bow, Crossbow, Dagger, Gloves, Helmet, Mace, Necklace, Pants, Ring, Shield, Staff, Sword,
    TwoHandAxe, TwoHandMace, TwoHandSword, Wand, Potion, MagicSword, FistWeapon, Polearm,
    LightArmor = 100, MediumArmor, HeavyArmor,
    LightPants = 200, MediumPants, HeavyPants,
    LightHelmet = 300, MediumHelmet, HeavyHelmet,
    LightGloves = 400, MediumGloves, HeavyGloves,
    LightBoots = 500, MediumBoots, HeavyBoots,
};
enum class EquipmentSlotDictionary {
    None, Helmet, Armor, Pants, Necklace, Gloves, Boots, Ring1, Ring2, Weapon, Offhand,
};
enum class ResourceDictionary {
    None, Gold, Gem, Wood, Cloth, Leather, Steel, AlchemyStone,
    HealthPotion = 101, ManaPotion, RebirthPotion,
};
// clang-format on
enum class ItemLocationDictionary { None, Bag, Equipment, Stash };
enum class EnemyDifficultyGroupDictionary { None, Easy, Medium, Hard, Elite, Boss };
enum class ResourceTypeDictionary { None, Currency, RareCraftingMaterial, CraftingMaterial, Potion };
enum class QuestDictionary { None, SearchForSupplies, TheHunt, Craftsman, Runner };
enum class ControlModes { Joystick = 1, Keys };

/// The value is what the difficulty adds to an area's number.
enum class GameDiffcultyLevels { Normal = 0, Hard = 5 };

/// The value is the tiles a side.
enum class RoomSizes { Small = 6, Medium = 8 };

enum class SkillTypes { Undefined, Melee, RangedProjectile, RangedImmidiate, Self };
enum class SkillEffectTypes {
    None,
    Burn,
    Poison,
    Freeze,
    Slow,
    Paralize,
    Curse,
    LifeSteal,
    ManaSteal,
    LifeAndManaSteal
};
enum class ProjectileMovementPatterns { Simple, Homing };
enum class ProjectilePaths { Straight, Bezrier };
enum class ProjectileStartPatterns { Normal, Volley };
enum class InteractableTypes { None, Shop, Craft, Stash, Alchemy };

inline constexpr int UNARMED_ATTACK_SKILL_ID = 0;
inline constexpr float UNARMED_ATTACK_RANGE = 2;
inline constexpr int UNARMED_ATTACKS_PER_SECOND = 3;
inline constexpr int ROOMS_DISTANCE = 32;
inline constexpr int LEVELS_PER_AREA = 5;
inline constexpr int POINTS_PER_LEVEL = 5;
inline constexpr int EXP_BASE = 20;
inline constexpr int EXP_SCALE = 2;
inline constexpr int ENEMY_EXP_BASE = 6;
inline constexpr int ENEMY_EXP_SCALE = 2;
inline constexpr int MAX_BAG_ITEMS = 100;
inline constexpr int MAX_STASH_ITEMS = 100;
inline constexpr int MAX_CHARACTERS = 7;

inline constexpr float CRITICAL_DAMAGE_MULTIPLIER = 2;
inline constexpr int REVIVE_LEVEL_WAIT_TIME = 1; // Minutes for each level of the hero.
inline constexpr int TIME_ADS_FREQUERNCY = 25;   // Minutes.
inline constexpr int ARENA_ENEMY_DAMAGE_BASE = 1100;
inline constexpr int ARENA_ENEMY_HEALTH_BASE = 20000;
inline constexpr int ARENA_ROUND_DAMAGE = 20;
inline constexpr int ARENA_ROUND_HEALTH = 2000;
inline constexpr int ARENA_TIER_DAMAGE = 500;
inline constexpr int ARENA_TIER_HEALTH = 50000;
inline constexpr float POTION_HEALTH_PERCENT_REGENERATION = 1;
inline constexpr float POTION_MANA_PERCENT_REGENERATION = 1;
inline constexpr float POTION_HEALTH_COOLDOWN = 15;
inline constexpr float POTION_MANA_COOLDOWN = 15;
inline constexpr int LOOT_CONTAINER_MAX_CAPACITY = 10;
inline constexpr float RARE_ITEM_CHANCE = 0.1f;

inline constexpr Color COLOR_CANNOT_EQUIP{1, 0, 0, 1};
inline constexpr Color COLOR_CAN_EQUIP{1, 1, 1, 1};
inline constexpr Color COLOR_INACTIVE{0.2f, 0.2f, 0.2f, 1};
inline constexpr Color COLOR_ACTIVE{1, 1, 1, 1};
inline constexpr Color COLOR_INACTIVE_TEXT_ONLY{0.4f, 0.4f, 0.4f, 1};
inline constexpr Color COLOR_GRAY_TEXT{0.4f, 0.4f, 0.4f, 1};
inline constexpr Color COLOR_SELECTED{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color COLOR_NOT_SELECTED{1, 1, 1, 1};
inline constexpr Color COLOR_ENCHANTED{0, 1, 1, 1};
inline constexpr Color COLOR_RARE{1, 1, 0, 1};
inline constexpr Color COLOR_MAIN_TEXT{210 / 255.0f, 186 / 255.0f, 67 / 255.0f, 1};

/// The head's fixed pitch under key control.
extern const Quat KEY_MODE_HEAD_ROTATION;

/// The scene that the loading scene opens next.
inline std::string SceneToLoad;

/// The screen's resolution at launch.
inline glm::ivec2 NativeResolution{0};

/// Raises an error when the list is empty.
template <class List>
const typename List::value_type& RandomListObject(const List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// The array must not be empty.
int RandomArrayElement(std::span<const int> array);

/// -1 or 1.
float RandomSign();

/// Maps `value` from the first range onto the second, clamped.
float RangeMap(float value, float from1, float to1, float from2, float to2);

/// "9,999", "12.34k", "123.5M"
std::string FormattedNumberText(int amount);

/// The walkable ground above or below the point, or the point itself where there is none.
Vec3 GetGroundPosition(const Vec3& initialPosition);

/// From 1 to 25 on Normal and 26 to 50 on Hard.
constexpr int ContentLevel(int area, int level) {
    return LEVELS_PER_AREA * (area - 1) + level;
}

EquipmentSlotDictionary GetItemSlot(ItemTypesDictionary itemTypeID);
bool IsTwoHandWeapon(ItemTypesDictionary itemTypeID);
int ItemSortValue(ItemTypesDictionary itemTypeID);

/// The signed angle in degrees of `v` around `axis`, measured from `forward`.
float AngleOffAroundAxis(const Vec3& v, const Vec3& forward, const Vec3& axis, bool clockwise);

} // namespace GameGlobals

namespace World {

enum class Directions { North, South, East, West };

} // namespace World
