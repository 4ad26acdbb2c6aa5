#pragma once

#include "data/records/ItemRecords.h"
#include "data/records/ResourceRecords.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Holds rolled loot until the player takes it: what an enemy drops, or a chest or barrel of a room.
class LootContainer : public Component {
public:
    std::string InteractionMessage;
    /// Shown while the hero looks at it.
    Ref<Node> SelectedEffect;

    bool IsAnimated = false;
    float AnimaionSpeed = 1;
    float RotationAngle = 1; ///< Degrees a second.
    Curve AnimationCurve;    ///< The hover's height, over times from 0 to 2.

    bool IsGemContainer = false;
    int GemsMinQuantity = 0;
    int GemsMaxQuantity = 0;
    /// Placed in a room rather than dropped.
    bool IsEnvironmentContainer = false;

    RecordList<ItemDTO> Items;
    ResourceAmounts Resources;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    int CurrentCapacity() const { return static_cast<int>(Items.size() + Resources.size()); }
    void ShowSelected(bool isSelected) const;
    bool IsLootContainerVisible(const Node& head) const;

    void GenerateItems(int numberOfItems, int itemLevel, bool canDropRare);
    void GenerateResourcesEnemy(GameGlobals::EnemyDifficultyGroupDictionary enemyDifficultyGroup, int area);
    void GenerateResourcesEnvironment(int areaLevel);

    /// The random spread of an amount.
    static int ApplyModifier(int baseAmount);

private:
    bool IsFull() const { return CurrentCapacity() >= GameGlobals::LOOT_CONTAINER_MAX_CAPACITY; }
    void AddResource(GameGlobals::ResourceDictionary resource, int amount);
    void GenerateGems();

    float _hoverTime = 0;
    float _restHeight = 0;
};
