#pragma once

#include "engine/scene/Component.h"

/// How a prop may be turned about each of its own axes.
struct PropRotation {
    enum class RotationTypes { None, Fixed90, Fixed180, Free360, NoiseOnly };

    RotationTypes RotationX{};
    RotationTypes RotationY{};
    RotationTypes RotationZ{};
    float FixedRotationNoiseMin = 0;
    float FixedRotationNoiseMax = 0;

    void Describe(Fields& fields);
};

/// A prop that is turned by chance when it is placed.
class RandomizablePrefab : public Component {
public:
    enum class PropSizes { Small, Medium, Large };

    PropSizes Size{};
    PropRotation RandomRotationType;

    void Describe(Fields& fields) override;

    void Randomize();
    /// In degrees.
    float CalculateAxisRotation(PropRotation::RotationTypes rotationType) const;
    float CalculateNoise() const;

private:
    float StepsWithNoise(int stepsInATurn) const;
};
