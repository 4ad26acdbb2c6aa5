#pragma once

#include "engine/core/Math.h"

#include <string>

/// Fills a catalog description's potion markers (#HREG#, #MREG#, #HCLD#, #MCLD#) with the potions' numbers, drawn in
/// the highlight colour.
std::string FillPotionMarkers(std::string text, const Color& highlight);
