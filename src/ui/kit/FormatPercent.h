#pragma once

#include "engine/core/Math.h"

#include <string>

/// A share as whole percent: 0.5 is "50%".
inline std::string FormatPercent(float share) {
    return std::to_string(RoundToInt(share * 100)) + "%";
}
