#pragma once

#include "bake/sound/Signal.h"

namespace bake {

/// The echo of a stone room alone, without the sound that caused it; it dies away in `seconds`.
Signal Reverberation(const Signal& dry, float seconds);

} // namespace bake
