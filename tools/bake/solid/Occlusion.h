#pragma once

#include "bake/solid/Surface.h"

namespace bake::solid {

/// Darkens every corner by the share of its sky that other faces within `reach` hide, and y = 0 when `hasGround`.
void BakeOcclusion(Surface& surface, float reach, bool hasGround);

} // namespace bake::solid
