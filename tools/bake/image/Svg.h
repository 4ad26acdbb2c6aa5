#pragma once

#include "bake/image/Image.h"

#include <string_view>

namespace bake {

/// Draws an SVG document so that its view box fills the picture. Throws on a malformed one.
Image RenderSvg(std::string_view document, int width, int height);

} // namespace bake
