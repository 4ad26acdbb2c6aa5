#pragma once

#include "engine/scene/Template.h"
#include "world/lights/LightMarkers.h"

class LootContainer;
class PointLight;

/// What a dungeon room, a town room and the arena share: once the place stands, it lights some of the torches and
/// candles, far enough apart to leave shade between them, and fills the containers.
class RoomFinisher : public Component {
public:
    Template<> TorchFlameAndLightSourcePrefab;
    Template<> TorchFlameAndLightSourceLargePrefab;
    Template<> CandleFlamePrefab;
    Template<> CandleFlameSmallPrefab;
    Template<> CandleFlameLargePrefab;
    Template<> CandleLightSourcePrefab;

    std::vector<Ref<TorchLight>> TorchLights;
    std::vector<Ref<CandleLight>> CandleLights;
    std::vector<Ref<LootContainer>> EnvironmentLoot;

    void Describe(Fields& fields) override;

    virtual void GenerateLights();
    bool LightInCloseRangeExists(const Node& toCheck) const;
    void GenerateLoot();

protected:
    virtual const Template<>& TorchOfSize(TorchLight::TorchSizes size) const;

    /// Lists the torches and candle groups on and under `parent`.
    void GatherLights(const Node& parent);
    /// Puts a copy of a light source on a marker, and returns its light.
    static PointLight& AddLight(const Template<>& source, Node& marker);

private:
    const Template<>& FlameOfSize(CandleFlame::CandleSizes size) const;
    void LightCandles(Node& group);

    std::vector<Ref<Node>> _litMarkers;
};
