/*
 * Helper functions shared across the game: random picks, number mapping and formatting, ground
 * lookup, item classification and angles. They keep no state of their own. GetItemSlot is the base
 * of the item rules, since ItemSortValue orders items by the slot it returns.
 */
#include "state/GameGlobals.h"

#include "engine/core/Text.h"
#include "engine/physics/Physics.h"

namespace GameGlobals {

const Quat KEY_MODE_HEAD_ROTATION = FromEuler({5, 0, 0});

int RandomArrayElement(std::span<const int> array) {
    return array[Random::Range(0, static_cast<int>(array.size()))];
}

// The upper bound of Range is excluded, so it yields 0 or 1, which becomes -1 or 1.
float RandomSign() {
    return static_cast<float>(Random::Range(0, 2) * 2 - 1);
}

// Lerp does the clamping. Mapping 15 from 10..20 onto 0..100 gives a share of 0.5 and so 50. An
// empty first range would divide by zero, so it yields from2 instead.
float RangeMap(float value, float from1, float to1, float from2, float to2) {
    return Lerp(from2, to2, from1 == to1 ? 0 : (value - from1) / (to1 - from1));
}

// The largest unit is tested first. From 100 units up, one decimal is dropped to keep the text
// short. Negative amounts pass neither threshold and are written in full.
std::string FormattedNumberText(int amount) {
    if (amount >= 1'000'000)
        return FormatNumber(amount / 1e6, amount >= 100'000'000 ? "0.#M" : "0.##M");
    if (amount >= 10'000)
        return FormatNumber(amount / 1e3, amount >= 100'000 ? "0.#k" : "0.##k");
    return FormatNumber(amount, "#,0");
}

// The ray runs from height 10 down to -10 whatever the point's own height, so ground outside that
// span is not found.
Vec3 GetGroundPosition(const Vec3& initialPosition) {
    constexpr float START_HEIGHT = 10;
    constexpr float DEPTH = 20;
    const auto hit = Physics::Raycast({initialPosition.x, START_HEIGHT, initialPosition.z}, -Axis::UP, DEPTH,
                                      LayerMask::Of({"Walkable"}));
    return hit ? hit->Point : initialPosition;
}

// Rings map to Ring1, never Ring2. The general types, such as Armor or Boots, have no slot here;
// only their light, medium and heavy kinds do.
EquipmentSlotDictionary GetItemSlot(ItemTypesDictionary itemTypeID) {
    using enum ItemTypesDictionary;
    using Slot = EquipmentSlotDictionary;
    // clang-format off
    switch (itemTypeID) {
    case Axe: case Bow: case Crossbow: case Dagger: case Mace: case Staff: case Sword: case TwoHandAxe:
    case TwoHandMace: case TwoHandSword: case Wand: case MagicSword: case FistWeapon: case Polearm:
        return Slot::Weapon;
    case LightArmor: case MediumArmor: case HeavyArmor: return Slot::Armor;
    case LightPants: case MediumPants: case HeavyPants: return Slot::Pants;
    case LightHelmet: case MediumHelmet: case HeavyHelmet: return Slot::Helmet;
    case LightGloves: case MediumGloves: case HeavyGloves: return Slot::Gloves;
    case LightBoots: case MediumBoots: case HeavyBoots: return Slot::Boots;
    case Shield: return Slot::Offhand;
    case Necklace: return Slot::Necklace;
    case Ring: return Slot::Ring1;
    default: return Slot::None;
    }
    // clang-format on
}

bool IsTwoHandWeapon(ItemTypesDictionary itemTypeID) {
    using enum ItemTypesDictionary;
    // A new two-handed type must be added here and to the Weapon cases of GetItemSlot.
    constexpr std::array TWO_HANDERS{Bow, Crossbow, Staff, TwoHandAxe, TwoHandMace, TwoHandSword, FistWeapon, Polearm};
    return std::ranges::find(TWO_HANDERS, itemTypeID) != TWO_HANDERS.end();
}

int ItemSortValue(ItemTypesDictionary itemTypeID) {
    using enum EquipmentSlotDictionary;
    switch (GetItemSlot(itemTypeID)) {
    case None: return 0;
    case Weapon: return 10;
    case Offhand: return 15;
    case Necklace:
    case Ring1: return 30;
    default: return 20;
    }
}

// Both directions give the same `ahead`, which is `forward` flattened onto the plane across the
// axis; only `right` changes sign. With forward +Z and axis +Y, a `v` of +X gives 90, or -90 when
// clockwise. The axis must have unit length and not be parallel to `forward`.
float AngleOffAroundAxis(const Vec3& v, const Vec3& forward, const Vec3& axis, bool clockwise) {
    const Vec3 right = clockwise ? glm::cross(forward, axis) : glm::cross(axis, forward);
    const Vec3 ahead = clockwise ? glm::cross(axis, right) : glm::cross(right, axis);
    return glm::degrees(std::atan2(glm::dot(v, right), glm::dot(v, ahead)));
}

} // namespace GameGlobals
