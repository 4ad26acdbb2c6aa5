#pragma once

#include "world/rooms/RoomFinisher.h"

/// Bakes, lights and stocks one hand-built room of the town, and removes itself.
class SimpleGenerator : public RoomFinisher {
public:
    /// Baked, and destroyed with all that is under it.
    Ref<Node> EnvironmentContainer;
    Ref<Node> LightsContainerObject;
    Ref<Node> DoorsContainerObject;
    Ref<Node> InteractableContainerObject;
    Ref<Node> EnvironmentLootContainerObject;
    Template<> TorchFlameAndLightSourceVeryLargePrefab;
    Template<> EnvironmentLightSourcePrefab;
    std::vector<Ref<EnvironmentLight>> EnvironmentLights;

    void Describe(Fields& fields) override;

    void Generate();
    void SaveSpecialObjects();
    void GenerateLights() override;

private:
    const Template<>& TorchOfSize(TorchLight::TorchSizes size) const override;
};
