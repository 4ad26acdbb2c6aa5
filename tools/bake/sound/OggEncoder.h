#pragma once

#include "bake/sound/Signal.h"

#include <string>

namespace bake {

/// The bytes of an Ogg Vorbis file that holds those channels, all of one length, sample for sample.
std::string EncodeOgg(const std::vector<Signal>& channels);

} // namespace bake
