#pragma once

#include "bake/sound/Signal.h"

#include <string_view>

namespace bake {

/// Plays a MIDI file of one tempo in a stone hall. The left and right channels end exactly on the last bar line, and
/// what rings on after it is heard over the opening bars.
std::vector<Signal> PerformAsLoop(std::string_view midi);

} // namespace bake
