#pragma once

#include "engine/assets/Bitmap.h"

/// Tiling noise for what has no picture of its own.
namespace Grain {

/// Red and green are the slopes of a fine roughness; alpha is a billowy cloud that fills the whole range.
Bitmap Relief();

/// A faint light mottle that follows the relief.
Bitmap Mottle();

} // namespace Grain
