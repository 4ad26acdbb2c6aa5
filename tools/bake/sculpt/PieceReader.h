#pragma once

#include "bake/sculpt/Palette.h"
#include "bake/sculpt/Shape.h"

namespace bake::sculpt {

/// Unfolds a document's `pieces`, with their groups, parts, mirrors and repeats, into plain lists of shapes.
std::vector<Piece> ReadPieces(const DataNode& document, const std::vector<Bone>& bones, Palette& palette);

} // namespace bake::sculpt
