#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Draws an SVG file as one sprite, or each of its symbols as a sprite in the same folder.
void BakeSprites(Job& job);

} // namespace bake
