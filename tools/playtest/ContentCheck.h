#pragma once

#include <string>
#include <vector>

namespace playtest {

/// Builds every template and scene of the running engine and loads every asset that they name. Returns a line for
/// each fault, with its file and line.
std::vector<std::string> CheckContent();

} // namespace playtest
