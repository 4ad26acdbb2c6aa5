/*
 * Turns a placed prop by chance: each axis gets an angle by its rotation type, in whole steps,
 * freely or from noise alone, and the three are applied together to the node.
 */
#include "world/rooms/RandomizablePrefab.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float FULL_TURN = 360;

} // namespace

void PropRotation::Describe(Fields& fields) {
    fields("RotationX", RotationX);
    fields("RotationY", RotationY);
    fields("RotationZ", RotationZ);
    fields("FixedRotationNoiseMin", FixedRotationNoiseMin);
    fields("FixedRotationNoiseMax", FixedRotationNoiseMax);
}

void RandomizablePrefab::Describe(Fields& fields) {
    fields("Size", Size);
    fields("RandomRotationType", RandomRotationType);
}

// The angles are multiplied onto the rotation the node already has, so a second call turns the
// prop further rather than starting afresh.
void RandomizablePrefab::Randomize() {
    const Vec3 angles{CalculateAxisRotation(RandomRotationType.RotationX),
                      CalculateAxisRotation(RandomRotationType.RotationY),
                      CalculateAxisRotation(RandomRotationType.RotationZ)};
    GetNode().SetRotation(GetNode().Rotation() * FromEuler(angles));
}

float RandomizablePrefab::CalculateAxisRotation(PropRotation::RotationTypes rotationType) const {
    using enum PropRotation::RotationTypes;
    switch (rotationType) {
    case Fixed90: return StepsWithNoise(4);
    case Fixed180: return StepsWithNoise(2);
    case Free360: return Random::Range(0.0f, FULL_TURN);
    case NoiseOnly: return CalculateNoise();
    default: return 0;
    }
}

// The draw is left out only when both bounds are zero; bounds of 0 and 10 still draw.
float RandomizablePrefab::CalculateNoise() const {
    const float least = RandomRotationType.FixedRotationNoiseMin;
    const float most = RandomRotationType.FixedRotationNoiseMax;
    return least == 0 && most == 0 ? 0 : Random::Range(least, most);
}

// The whole-number draw stops short of its upper bound: with 4 steps, a draw of 3 gives 3 * 360 /
// 4 = 270 degrees, plus noise.
float RandomizablePrefab::StepsWithNoise(int stepsInATurn) const {
    const auto steps = static_cast<float>(Random::Range(0, stepsInATurn));
    return steps * FULL_TURN / static_cast<float>(stepsInATurn) + CalculateNoise();
}
