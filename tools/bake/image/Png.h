#pragma once

#include "bake/image/Image.h"

#include <string>
#include <string_view>

namespace bake {

/// The bytes of an 8-bit RGBA file.
std::string EncodePng(const Image& image);

/// Throws on a damaged file.
Image DecodePng(std::string_view bytes);

} // namespace bake
