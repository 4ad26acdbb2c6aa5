#pragma once

#include "engine/platform/Application.h"

/// Stone Hall on the engine: what the player's program, the playtester and the tests all start.
namespace Game {

inline constexpr const char* TITLE = "Stone Hall";

/// Makes every floor's components known to content.
void RegisterComponents();

/// Puts what lives for the whole process back to how a launch finds it.
void ResetState();

/// Opens the launch scene, which goes on to `scene`, or to the title when that is empty.
void Launch(const std::string& scene = {});

} // namespace Game
