#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Copies a font's description and, from among the installed fonts, the file that it names.
void BakeFont(Job& job);

} // namespace bake
