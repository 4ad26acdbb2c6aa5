#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Where a torch burns, if no other light stands close.
class TorchLight : public Component {
public:
    enum class TorchSizes { Normal, Large, VeryLarge };

    TorchSizes Size{};

    void Describe(Fields& fields) override;
};

/// A group of candles that share one light. Its CandleFlames sit on or under it.
class CandleLight : public Component {};

/// The wick of one candle.
class CandleFlame : public Component {
public:
    enum class CandleSizes { Normal, Small, Large };

    CandleSizes Size{};

    void Describe(Fields& fields) override;
};

/// A light of a town room that is always lit.
class EnvironmentLight : public Component {
public:
    float Range = 1;
    float Intensity = 1;
    ::Color Color{1};

    void Describe(Fields& fields) override;
};
