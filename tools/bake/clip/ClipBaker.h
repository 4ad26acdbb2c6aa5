#pragma once

#include "bake/model/Model.h"
#include "engine/core/DataNode.h"

namespace bake {

/// Plays each of a document's `clips` on a skeleton and records the frames.
std::vector<Clip> BakeClips(const DataNode& document, const std::vector<Bone>& bones);

} // namespace bake
