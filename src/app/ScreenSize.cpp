/*
 * Splits a size such as "1280x720" at the x and accepts it if both sides lie within the screen
 * limits.
 */
#include "app/ScreenSize.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"

#include <fmt/format.h>

glm::ivec2 ParseScreenSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // Clamping alters a size that is out of range. "1280x720x9" fails by its three parts.
    if (sides.size() != 2 || glm::clamp(size, Screen::SMALLEST, Screen::LARGEST) != size)
        throw FatalError(fmt::format("\"{}\" is not a size from {}x{} to {}x{}", text, Screen::SMALLEST.x,
                                     Screen::SMALLEST.y, Screen::LARGEST.x, Screen::LARGEST.y));
    return size;
}
