#pragma once

#include "engine/core/Math.h"

#include <string>

/// Small pieces of rich text that the hero's pages share.
namespace HeroTexts {

/// The text in that colour.
std::string Colored(const Color& color, const std::string& text);

/// A number with its thousands grouped: 12,500.
std::string Grouped(int value);

} // namespace HeroTexts
