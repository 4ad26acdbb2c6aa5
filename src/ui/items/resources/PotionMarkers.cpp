/*
 * Replaces the markers in a description with values from the game's constants, each wrapped in a
 * colour tag.
 */
#include "ui/items/resources/PotionMarkers.h"

#include "engine/core/Text.h"
#include "state/GameGlobals.h"
#include "ui/kit/FormatPercent.h"

#include <fmt/format.h>

std::string FillPotionMarkers(std::string text, const Color& highlight) {
    const std::pair<std::string_view, std::string> markers[] = {
        {"#HREG#", FormatPercent(GameGlobals::POTION_HEALTH_PERCENT_REGENERATION)},
        {"#MREG#", FormatPercent(GameGlobals::POTION_MANA_PERCENT_REGENERATION)},
        {"#HCLD#", FormatNumber(GameGlobals::POTION_HEALTH_COOLDOWN, "#.##")},
        {"#MCLD#", FormatNumber(GameGlobals::POTION_MANA_COOLDOWN, "#.##")},
    };
    // Each pass works on the result of the one before. A marker may occur several times or not at
    // all.
    for (const auto& [marker, value] : markers)
        text = ReplaceAll(text, marker, fmt::format("<color=#{0}>{1}</color>", HexColor(highlight), value));
    return text;
}
