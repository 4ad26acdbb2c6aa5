/*
 * Fills a container with random decor and props. Decor is drawn first and may rule out props;
 * otherwise each placeholder makes its own draw. A placed prop can hold containers of its own,
 * which are filled in turn, so the nesting goes on until a copy has none.
 */
#include "world/rooms/RandomizableContainer.h"

#include "engine/scene/Fields.h"
#include "state/GameGlobals.h"

namespace {

// A draw of exactly 0 would pass the second test, so the first makes sure that a probability of 0
// never happens.
bool Happens(float probability) {
    const float draw = Random::Value();
    return probability > 0 && draw <= probability;
}

} // namespace

void PropPlaceholder::Describe(Fields& fields) {
    fields("LargePropRotationType", LargePropRotationType);
    fields("MediumPropRotationType", MediumPropRotationType);
    fields("SmallPropRotationType", SmallPropRotationType);
}

// The placeholder's rotation for the prop's size replaces the prop's own, which remains only for a
// size outside the three.
PropRotation PropPlaceholder::RotationFor(const RandomizablePrefab& prop) const {
    switch (prop.Size) {
    case RandomizablePrefab::PropSizes::Small: return SmallPropRotationType;
    case RandomizablePrefab::PropSizes::Medium: return MediumPropRotationType;
    case RandomizablePrefab::PropSizes::Large: return LargePropRotationType;
    }
    return prop.RandomRotationType;
}

void WallDecor::Describe(Fields& fields) {
    fields("AllowProp", AllowProp);
}

void RandomizableContainer::Describe(Fields& fields) {
    fields("DecorProbability", DecorProbability);
    fields("PlaceholderProbability", PlaceholderProbability);
    fields("Placeholders", Placeholders);
    fields("PropPrefabs", PropPrefabs);
    fields("DecorPrefabs", DecorPrefabs);
    fields("PlaceOnGround", PlaceOnGround);
}

void RandomizableContainer::Randomize() {
    // Stops only if decor was placed and forbids props. When the decor draw fails, the props still
    // get their turn.
    if (Happens(DecorProbability) && !PlaceDecor())
        return;
    for (const Ref<PropPlaceholder>& placeholder : Placeholders) {
        if (Happens(PlaceholderProbability))
            PlaceProp(*placeholder);
    }
}

void RandomizableContainer::RandomizeAll(const Node& root) {
    // The list is gathered before anything is placed, so containers inside new props are not in
    // it; PlaceProp sees to those.
    for (RandomizableContainer* container : root.GetComponentsInChildren<RandomizableContainer>())
        container->Randomize();
}

bool RandomizableContainer::PlaceDecor() {
    Node& here = GetNode();
    const Node& decor =
        GameGlobals::RandomListObject(DecorPrefabs).Instantiate(here.Position(), here.Rotation(), &here);
    const WallDecor* rules = decor.GetComponent<WallDecor>();
    // Decor without a WallDecor lets props stand beside it.
    return !rules || rules->AllowProp;
}

void RandomizableContainer::PlaceProp(const PropPlaceholder& placeholder) {
    const Node& slot = placeholder.GetNode();
    const Vec3 position = PlaceOnGround ? GameGlobals::GetGroundPosition(slot.Position()) : slot.Position();
    const Node& copy = GameGlobals::RandomListObject(PropPrefabs).Instantiate(position, slot.Rotation(), &GetNode());
    RandomizeAll(copy);
    if (RandomizablePrefab* prop = copy.GetComponent<RandomizablePrefab>()) {
        // Has to be set before Randomize, so that the prop turns by the placeholder's rule.
        prop->RandomRotationType = placeholder.RotationFor(*prop);
        prop->Randomize();
    }
}
