#pragma once

#include "bake/sound/Layer.h"
#include "bake/sound/Signal.h"

#include <cstdint>

namespace bake {

/// A whole sound: its layers and how the result is finished.
struct Recipe {
    Layer Root;
    int Variants = 1;
    float Variety = 0.07f;
    float Decibels = -18;  ///< The loudness that the sound is brought to.
    float LoopSeconds = 0; ///< Zero for a sound that plays once.
};

/// Plays a recipe. The same seed gives the same samples; another gives another variant.
Signal Synthesize(const Recipe& recipe, std::uint64_t seed);

} // namespace bake
