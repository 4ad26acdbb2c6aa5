#pragma once

#include "engine/assets/Bitmap.h"
#include "playtest/Driver.h"

#include <span>

namespace playtest {

/// Draws the game as it stands.
Bitmap Capture(Driver& driver);

/// Writes a PNG; a relative path starts at the settings' picture folder.
void SavePicture(const Driver& driver, const std::filesystem::path& path, const Bitmap& picture);

/// The pictures in rows, each in a cell as large as the largest.
Bitmap ContactSheet(std::span<const Bitmap> pictures, int columns);

} // namespace playtest
