#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Paints each person of a `.portraits.yaml` from shared features, as the sprites Portrait1, Portrait2 and so on.
void BakePortraits(Job& job);

} // namespace bake
