#pragma once

#include "engine/core/Random.h"

namespace bake {

/// How a layer is being played: the scales handed down by the layers around it, and the dice of this variant.
struct Performance {
    RandomGenerator& Dice;
    float Variety = 0; ///< How far, as a share, each layer may stray from its recipe.
    float Pitch = 1;
    float Size = 1;
    float Stretch = 1;

    float Chance() const { return Dice.Range(-1.f, 1.f); }
};

} // namespace bake
