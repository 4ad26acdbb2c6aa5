/*
 * Rolls the loot of a container, and makes it hover, spin and show when it is looked at. Items and
 * resources share one capacity, so each generating loop checks IsFull before it adds, and whatever
 * is rolled first leaves less room for the rest. Enemy loot follows the drop chance records, while
 * room loot uses the fixed chances below. A gem container refuses rolled items, and its room loot
 * is gems alone.
 */
#include "props/LootContainer.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"

namespace {

using Resource = GameGlobals::ResourceDictionary;

constexpr float HOVER_PERIOD = 2;
constexpr float VISIBLE_DISTANCE = 2;

constexpr int LAST_NORMAL_LEVEL = 25;
constexpr int ITEM_LEVELS_BELOW = 2;
constexpr int HARD_LOWEST_ITEM_LEVEL = 23;
constexpr int HARD_HIGHEST_ITEM_LEVEL = 26;
constexpr int HARD_GEM_FACTOR = 3;

constexpr int SMALLEST_SPREAD_AMOUNT = 3;
constexpr int SMALLEST_LARGE_AMOUNT = 10;
constexpr float LARGE_AMOUNT_SPREAD = 0.3f;

/// What a room's container holds of one resource.
struct RoomDrop {
    float Chance;
    // Multiplied by the area level and then spread by ApplyModifier: gold at level 4 starts from 5
    // * 4 = 20.
    int PerLevel; ///< 0 for a single piece at any level.
};

constexpr RoomDrop GOLD_DROP{0.5f, 5};
constexpr RoomDrop ALCHEMY_STONE_DROP{0.1f, 0};
constexpr RoomDrop POTION_DROP{0.25f, 0};
constexpr RoomDrop MATERIAL_DROP{0.2f, 1};

bool IsDrink(Resource resource) {
    return resource == Resource::HealthPotion || resource == Resource::ManaPotion;
}

RoomDrop RoomDropOf(Resource resource) {
    if (resource == Resource::Gold)
        return GOLD_DROP;
    if (resource == Resource::AlchemyStone)
        return ALCHEMY_STONE_DROP;
    return IsDrink(resource) ? POTION_DROP : MATERIAL_DROP;
}

// Normal items come from a window below the level: level 10 allows 8 to 10. Above level 25 the
// window stays at 23 to 26, however high the level goes. Rare items have an upper limit but no
// lower one.
RecordList<ItemTemplateDTO> DropCandidates(int itemLevel, bool isRare) {
    const bool isHard = itemLevel > LAST_NORMAL_LEVEL;
    const int lowest = isHard ? HARD_LOWEST_ITEM_LEVEL : itemLevel - ITEM_LEVELS_BELOW;
    const int highest = isHard ? HARD_HIGHEST_ITEM_LEVEL : itemLevel;
    return FilterRecords(GameGlobalData::ItemTemplates, [&](const ItemTemplateDTO& item) {
        const bool fits = isRare ? item.ItemLevel <= itemLevel : item.ItemLevel >= lowest && item.ItemLevel <= highest;
        return item.CanDrop && item.IsRare == isRare && fits;
    });
}

} // namespace

void LootContainer::Describe(Fields& fields) {
    fields("InteractionMessage", InteractionMessage);
    fields("SelectedEffect", SelectedEffect);
    fields("IsAnimated", IsAnimated);
    fields("AnimaionSpeed", AnimaionSpeed);
    fields("RotationAngle", RotationAngle);
    fields("AnimationCurve", AnimationCurve);
    fields("IsGemContainer", IsGemContainer);
    fields("GemsMinQuantity", GemsMinQuantity);
    fields("GemsMaxQuantity", GemsMaxQuantity);
    fields("IsEnvironmentContainer", IsEnvironmentContainer);
}

void LootContainer::OnFirstFrame() {
    // OnFrame adds the curve to this height, so it has to be read before the first hover moves the
    // node.
    _restHeight = GetNode().Position().y;
}

void LootContainer::OnFrame() {
    if (!IsAnimated)
        return;
    _hoverTime += Time::Delta() * AnimaionSpeed;
    if (_hoverTime > HOVER_PERIOD)
        _hoverTime = 0;
    Node& node = GetNode();
    // The height is set afresh from the rest height, not added to the present one, so the hover
    // cannot drift.
    node.SetPosition(Flat(node.Position()) + Axis::UP * (_restHeight + AnimationCurve.Evaluate(_hoverTime)));
    node.SetLocalRotation(node.LocalRotation() * AngleAxis(RotationAngle * Time::Delta(), Axis::UP));
}

void LootContainer::ShowSelected(bool isSelected) const {
    // The effect is optional.
    if (SelectedEffect)
        SelectedEffect->SetActive(isSelected);
}

bool LootContainer::IsLootContainerVisible(const Node& head) const {
    const auto hit = Physics::Raycast(head.Position(), head.Forward(), VISIBLE_DISTANCE, LayerMask::Of({"Loot"}));
    // The collider may sit on a child node, so the container is sought upwards from it. Comparing
    // with this rejects a hit on another container.
    return hit && hit->Struck->GetNode().GetComponentInParent<LootContainer>() == this;
}

void LootContainer::GenerateItems(int numberOfItems, int itemLevel, bool canDropRare) {
    if (IsGemContainer)
        return;
    for (int i = 0; i < numberOfItems && !IsFull(); ++i) {
        const bool isLucky = Random::Value() <= GameGlobals::RARE_ITEM_CHANCE;
        // A rare item needs the lucky roll, the caller's leave and a level above 25, all three.
        const auto candidates = DropCandidates(itemLevel, isLucky && canDropRare && itemLevel > LAST_NORMAL_LEVEL);
        // With no candidate the turn is spent without an item, so fewer than numberOfItems may
        // appear.
        if (!candidates.empty())
            Items.push_back(GameGlobalData::GenerateItem(*GameGlobals::RandomListObject(candidates)));
    }
}

void LootContainer::GenerateResourcesEnemy(GameGlobals::EnemyDifficultyGroupDictionary enemyDifficultyGroup, int area) {
    for (const auto& row : FilterRecords(GameGlobalData::ResourceDropChance,
                                         &ResourceDropChanceDTO::EnemyDifficultyGroupID, enemyDifficultyGroup)) {
        if (IsFull())
            return;
        // The second test keeps a chance of 0 from succeeding on a roll of exactly 0.
        if (Random::Value() <= row->DropChance && row->DropChance > 0)
            AddResource(row->ResourceID,
                        IsDrink(row->ResourceID) ? row->BaseAmount : ApplyModifier(row->BaseAmount * area));
    }
}

void LootContainer::GenerateResourcesEnvironment(int areaLevel) {
    if (IsGemContainer) {
        GenerateGems();
        return;
    }
    for (const auto& resource : GameGlobalData::Resource) {
        if (resource->ID == Resource::RebirthPotion)
            continue;
        if (IsFull())
            return;
        const RoomDrop drop = RoomDropOf(resource->ID);
        // The gem would otherwise fall under MATERIAL_DROP; here it comes from GenerateGems
        // instead.
        if (Random::Value() <= drop.Chance && resource->ID != Resource::Gem)
            AddResource(resource->ID, drop.PerLevel > 0 ? ApplyModifier(drop.PerLevel * areaLevel) : 1);
    }
}

// Amounts below 3 stay exact, so a single piece never becomes zero. From 3 to 9 they vary by one
// either way: 5 gives 4 to 6. From 10 on they only shrink, by up to 30%: 20 gives 14 to 20.
int LootContainer::ApplyModifier(int baseAmount) {
    if (baseAmount < SMALLEST_SPREAD_AMOUNT)
        return baseAmount;
    if (baseAmount < SMALLEST_LARGE_AMOUNT)
        return baseAmount + Random::Range(-1, 2);
    return baseAmount + Random::Range(-RoundToInt(LARGE_AMOUNT_SPREAD * static_cast<float>(baseAmount)), 1);
}

void LootContainer::AddResource(Resource resource, int amount) {
    Resources.push_back(GameGlobalData::MakeResourceAmount(resource, amount));
}

void LootContainer::GenerateGems() {
    const bool isHard = AdventureProgressManager::CurrentGameDifficulty == GameGlobals::GameDiffcultyLevels::Hard;
    // The upper bound is exclusive, hence the + 1. Hard multiplies after the roll, so 2 to 4 gems
    // become 6, 9 or 12.
    AddResource(Resource::Gem, Random::Range(GemsMinQuantity, GemsMaxQuantity + 1) * (isHard ? HARD_GEM_FACTOR : 1));
}
