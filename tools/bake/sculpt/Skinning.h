#pragma once

#include "bake/sculpt/Field.h"

namespace bake::sculpt {

/// Gives a vertex of a piece its joints and weights, from the shapes nearest to it.
void Skin(Vertex& vertex, const Field& field, const std::vector<Bone>& bones);

} // namespace bake::sculpt
