#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Photographs the solids that a `.stills.yaml` names, each as a sprite of its own name.
void BakeStills(Job& job);

} // namespace bake
