#pragma once

#include "engine/core/Math.h"

namespace bake::portrait {

/// How a solid shape takes the light.
enum class Finishes { matte, skin, metal, mail, gem };

/// How many steps lighter or darker than its paint a surface looks that slopes so, at a place on the picture.
float ToneOf(Finishes finish, Vec2 slope, Vec2 place);

} // namespace bake::portrait
