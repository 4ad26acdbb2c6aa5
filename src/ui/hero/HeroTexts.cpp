/*
 * Wraps text in colour tags and groups digits; tags inside the given text are left as they are.
 */
#include "ui/hero/HeroTexts.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

namespace HeroTexts {

std::string Colored(const Color& color, const std::string& text) {
    return fmt::format("<color=#{0}>{1}</color>", HexColor(color), text);
}

std::string Grouped(int value) {
    return FormatNumber(value, "#,0");
}

} // namespace HeroTexts
