#pragma once

#include <string>

/// Puts the saved resolution, texture and look-around settings into effect.
void ApplyStoredViewSettings();

/// What is drawn just now: "1440 x 810 @ 60Hz".
std::string CurrentResolutionAsText();
