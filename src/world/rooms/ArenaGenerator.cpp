/*
 * Bakes the arena's pieces and then lights it. Lights are gathered, and torches and candle groups
 * moved to LightsContainerObject, before the bake, because the bake destroys ArenaContainer with
 * whatever is still under it.
 */
#include "world/rooms/ArenaGenerator.h"

#include "engine/scene/Fields.h"
#include "world/rooms/SimpleMeshCombine.h"
#include "world/rooms/SpecialObjects.h"

void ArenaGenerator::Describe(Fields& fields) {
    RoomFinisher::Describe(fields);
    fields("ArenaContainer", ArenaContainer);
    fields("LightsContainerObject", LightsContainerObject);
}

void ArenaGenerator::Generate() {
    GatherLights(*ArenaContainer);
    SaveSpecialObjects();
    GetNode().Require<SimpleMeshCombine>().BakeAndRemove(*ArenaContainer);
    GetNode().RemoveComponent(*this);
    GenerateLights();
}

void ArenaGenerator::SaveSpecialObjects() {
    MoveSpecialObjects<TorchLight>(*ArenaContainer, *LightsContainerObject);
    MoveSpecialObjects<CandleLight>(*ArenaContainer, *LightsContainerObject);
}
