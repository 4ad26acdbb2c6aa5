#pragma once

#include "bake/sculpt/Shell.h"

namespace bake::sculpt {

/// A patch of neighbouring triangles that face about one way, and so can be laid flat on a picture.
using Chart = std::vector<std::uint32_t>;

/// Cuts a shell into charts with vertices of their own. Sets normals, and texture coordinates in metres times detail.
std::vector<Chart> CutIntoCharts(Shell& shell);

} // namespace bake::sculpt
