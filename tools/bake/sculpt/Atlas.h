#pragma once

#include "bake/sculpt/Charts.h"

namespace bake::sculpt {

/// Lays charts side by side on a picture, as large as they fit. Texture coordinates end up between 0 and 1.
void PackCharts(Primitive& mesh, const std::vector<Chart>& charts, glm::ivec2 size);

} // namespace bake::sculpt
