#pragma once

#include "bake/sound/Layer.h"
#include "bake/sound/Performance.h"
#include "bake/sound/Signal.h"

namespace bake {

/// The raw sound of a layer that is no group, before its filters and envelope.
Signal PlaySource(const Layer& layer, const Performance& performance);

/// Whether a voice can sing that letter.
bool IsVowel(char letter);

} // namespace bake
