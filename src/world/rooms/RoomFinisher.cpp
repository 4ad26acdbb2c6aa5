/*
 * Lights a room's torches and candle groups and fills its loot containers. Markers are taken in
 * random order, torches before candles, and one is passed over when a lit marker is already near.
 * The markers lit so far are remembered in `_litMarkers`, which both passes read and add to. The
 * marker lists must therefore be filled before the lights are generated.
 */
#include "world/rooms/RoomFinisher.h"

#include "engine/core/Random.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Fields.h"
#include "props/LootContainer.h"
#include "state/AdventureProgressManager.h"
#include "world/rooms/SpecialObjects.h"

#include <algorithm>

namespace {

constexpr float LIGHT_SPACING = 7;
constexpr float INTENSITY_PER_CANDLE = 5;

// Swaps a random entry among the first `left` into the last of those places, then shortens the
// range by one. The draw excludes `left` itself, which may be one past the end. Lists of no or one
// entry are left alone.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left)
        std::swap(list[Random::Range(0, left)], list[left - 1]);
}

Node& PutOn(const Template<>& piece, Node& marker) {
    return piece.Instantiate(marker.Position(), marker.Rotation(), &marker);
}

} // namespace

void RoomFinisher::Describe(Fields& fields) {
    fields("TorchFlameAndLightSourcePrefab", TorchFlameAndLightSourcePrefab);
    fields("TorchFlameAndLightSourceLargePrefab", TorchFlameAndLightSourceLargePrefab);
    fields("CandleFlamePrefab", CandleFlamePrefab);
    fields("CandleFlameSmallPrefab", CandleFlameSmallPrefab);
    fields("CandleFlameLargePrefab", CandleFlameLargePrefab);
    fields("CandleLightSourcePrefab", CandleLightSourcePrefab);
    fields("TorchLights", TorchLights);
    fields("CandleLights", CandleLights);
    fields("EnvironmentLoot", EnvironmentLoot);
}

void RoomFinisher::GenerateLights() {
    Shuffle(TorchLights);
    Shuffle(CandleLights);
    for (const Ref<TorchLight>& torch : TorchLights) {
        if (LightInCloseRangeExists(torch->GetNode()))
            continue;
        PutOn(TorchOfSize(torch->Size), torch->GetNode());
        _litMarkers.emplace_back(torch->GetNode());
    }
    // Torches have had first choice, so a candle group close to a lit torch stays dark.
    for (const Ref<CandleLight>& group : CandleLights) {
        if (LightInCloseRangeExists(group->GetNode()))
            continue;
        LightCandles(group->GetNode());
        _litMarkers.emplace_back(group->GetNode());
    }
}

// Exactly 7 units still counts as close. With nothing lit yet the answer is false, and a lit
// marker is at distance 0 from itself, so it is not lit twice.
bool RoomFinisher::LightInCloseRangeExists(const Node& toCheck) const {
    return std::ranges::any_of(_litMarkers, [&](const Ref<Node>& lit) {
        return glm::distance(lit->Position(), toCheck.Position()) <= LIGHT_SPACING;
    });
}

void RoomFinisher::GenerateLoot() {
    for (const Ref<LootContainer>& container : EnvironmentLoot) {
        container->IsEnvironmentContainer = true;
        container->GenerateResourcesEnvironment(AdventureProgressManager::CalculatedLevel());
    }
}

// Any size but Normal gets the large torch here; an override can tell more sizes apart.
const Template<>& RoomFinisher::TorchOfSize(TorchLight::TorchSizes size) const {
    return size == TorchLight::TorchSizes::Normal ? TorchFlameAndLightSourcePrefab
                                                  : TorchFlameAndLightSourceLargePrefab;
}

void RoomFinisher::GatherLights(const Node& parent) {
    GetSpecialObjects(parent, TorchLights);
    GetSpecialObjects(parent, CandleLights);
}

// The source must hold a PointLight on or under its root, since the result is dereferenced.
PointLight& RoomFinisher::AddLight(const Template<>& source, Node& marker) {
    return *Ref(PutOn(source, marker).GetComponentInChildren<PointLight>());
}

const Template<>& RoomFinisher::FlameOfSize(CandleFlame::CandleSizes size) const {
    switch (size) {
    case CandleFlame::CandleSizes::Small: return CandleFlameSmallPrefab;
    case CandleFlame::CandleSizes::Large: return CandleFlameLargePrefab;
    default: return CandleFlamePrefab;
    }
}

// The flames share one light on the group, whose strength grows with their number: 3 flames give 5
// * 3 = 15.
void RoomFinisher::LightCandles(Node& group) {
    const std::vector<CandleFlame*> flames = group.GetComponentsInChildren<CandleFlame>(Search::All);
    for (CandleFlame* flame : flames)
        PutOn(FlameOfSize(flame->Size), flame->GetNode());
    AddLight(CandleLightSourcePrefab, group).Intensity = INTENSITY_PER_CANDLE * static_cast<float>(flames.size());
}
