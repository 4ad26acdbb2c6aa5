/*
 * Turns a hand-built town room into its baked form, then lights and stocks it. Markers are listed
 * while they still sit under the environment container, and are then moved to containers of their
 * own. Only after that is the environment baked and destroyed. The inherited lighting and loot
 * steps work from the lists made at the start, so the markers must survive the bake.
 */
#include "world/rooms/SimpleGenerator.h"

#include "engine/render/PointLight.h"
#include "engine/scene/Fields.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"
#include "world/rooms/SimpleMeshCombine.h"
#include "world/rooms/SpecialObjects.h"
#include "world/town/LevelPicker.h"
#include "world/town/TownDoor.h"
#include "world/town/TownRoom.h"

void SimpleGenerator::Describe(Fields& fields) {
    RoomFinisher::Describe(fields);
    fields("EnvironmentContainer", EnvironmentContainer);
    fields("LightsContainerObject", LightsContainerObject);
    fields("DoorsContainerObject", DoorsContainerObject);
    fields("InteractableContainerObject", InteractableContainerObject);
    fields("EnvironmentLootContainerObject", EnvironmentLootContainerObject);
    fields("TorchFlameAndLightSourceVeryLargePrefab", TorchFlameAndLightSourceVeryLargePrefab);
    fields("EnvironmentLightSourcePrefab", EnvironmentLightSourcePrefab);
    fields("EnvironmentLights", EnvironmentLights);
}

void SimpleGenerator::Generate() {
    // These searches cover the environment container alone, so they must run before the markers
    // are moved out of it.
    GatherLights(*EnvironmentContainer);
    GetSpecialObjects(*EnvironmentContainer, EnvironmentLights);
    GetSpecialObjects(*EnvironmentContainer, EnvironmentLoot);
    SaveSpecialObjects();
    GetNode().Require<SimpleMeshCombine>().BakeAndRemove(*EnvironmentContainer);
    GetNode().RemoveComponent(*this);
    GenerateLights();
    GenerateLoot();
}

// A node that carries several of the types is moved more than once and stays where the last move
// puts it: a door that is also an Interactable ends among the interactables.
void SimpleGenerator::SaveSpecialObjects() {
    // All are found first: a marker may sit under another that moves before it does.
    const Node& pieces = *EnvironmentContainer;
    std::vector<std::pair<Node*, Node*>> moves;
    const auto save = [&]<class T>(const std::vector<T*>& markers, Node& container) {
        for (T* marker : markers)
            moves.emplace_back(&marker->GetNode(), &container);
    };
    const std::vector<TownDoor*> doors = pieces.GetComponentsInChildren<TownDoor>(Search::All);
    // Doors are tied to the TownRoom on this generator's own node.
    for (TownDoor* door : doors)
        door->ParentRoom = GetNode().GetComponent<TownRoom>();
    save(pieces.GetComponentsInChildren<TorchLight>(Search::All), *LightsContainerObject);
    save(pieces.GetComponentsInChildren<CandleLight>(Search::All), *LightsContainerObject);
    save(pieces.GetComponentsInChildren<EnvironmentLight>(Search::All), *LightsContainerObject);
    save(doors, *DoorsContainerObject);
    save(pieces.GetComponentsInChildren<LevelPicker>(Search::All), GetNode());
    save(pieces.GetComponentsInChildren<Interactable>(Search::All), *InteractableContainerObject);
    save(pieces.GetComponentsInChildren<LootContainer>(Search::All), *EnvironmentLootContainerObject);
    // Nothing has moved until here, so each search above saw the whole hierarchy.
    for (const auto& [marker, container] : moves)
        marker->SetParent(container);
}

// Environment lights follow the spaced torches and candles but are not subject to the spacing:
// each marker gets a light, however close the next one is. The marker's range, intensity and
// colour overwrite those of the template.
void SimpleGenerator::GenerateLights() {
    RoomFinisher::GenerateLights();
    for (const Ref<EnvironmentLight>& marker : EnvironmentLights) {
        PointLight& light = AddLight(EnvironmentLightSourcePrefab, marker->GetNode());
        light.Range = marker->Range;
        light.Intensity = marker->Intensity;
        light.Color = marker->Color;
    }
}

// Unlike the base version, this one gives the very large torch a template of its own; sizes not
// named here fall back to the normal one.
const Template<>& SimpleGenerator::TorchOfSize(TorchLight::TorchSizes size) const {
    switch (size) {
    case TorchLight::TorchSizes::Large: return TorchFlameAndLightSourceLargePrefab;
    case TorchLight::TorchSizes::VeryLarge: return TorchFlameAndLightSourceVeryLargePrefab;
    default: return TorchFlameAndLightSourcePrefab;
    }
}
