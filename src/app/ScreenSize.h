#pragma once

#include "engine/core/Math.h"

#include <string_view>

/// Reads "1280x720". Raises a FatalError for anything that no screen could be.
glm::ivec2 ParseScreenSize(std::string_view text);
