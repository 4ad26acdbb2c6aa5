#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Makes a sprite of each line of an `.emblems.yaml`: a drawing cast in metal, on a coloured ground or on none, or
/// left a plain glyph.
void BakeEmblems(Job& job);

} // namespace bake
