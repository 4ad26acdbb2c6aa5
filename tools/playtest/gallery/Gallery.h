#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Plays each script of tools/playtest/gallery whose name holds `only` on a new game. Their pictures go to the
/// settings' picture folder, and each folder of pictures gets contact sheets beside it.
void MakeGallery(const Settings& settings, const std::string& only);

} // namespace playtest
