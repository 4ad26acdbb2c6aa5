#pragma once

#include "engine/scene/Template.h"
#include "world/rooms/RandomizablePrefab.h"

/// A slot for a prop, which says how a prop of each size is turned there.
class PropPlaceholder : public Component {
public:
    PropRotation LargePropRotationType;
    PropRotation MediumPropRotationType;
    PropRotation SmallPropRotationType;

    void Describe(Fields& fields) override;

    PropRotation RotationFor(const RandomizablePrefab& prop) const;
};

/// On a piece of decor that may need its container's floor for itself.
class WallDecor : public Component {
public:
    bool AllowProp = true;

    void Describe(Fields& fields) override;
};

/// A spot that chance furnishes, with a piece of decor and with a prop in each of its slots.
class RandomizableContainer : public Component {
public:
    float DecorProbability = 0;
    float PlaceholderProbability = 0;
    std::vector<Ref<PropPlaceholder>> Placeholders;
    std::vector<Template<>> PropPrefabs;
    std::vector<Template<>> DecorPrefabs;
    bool PlaceOnGround = false;

    void Describe(Fields& fields) override;

    void Randomize();
    /// Every container on and under `root` as things stand now; those that come of it are not included.
    static void RandomizeAll(const Node& root);

private:
    /// False when the decor leaves no room for props.
    bool PlaceDecor();
    void PlaceProp(const PropPlaceholder& placeholder);
};
