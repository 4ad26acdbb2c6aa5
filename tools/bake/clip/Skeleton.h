#pragma once

#include "bake/model/Model.h"
#include "engine/core/DataNode.h"

namespace bake {

/// Reads a `bones` section. A bone whose name ends in R gets a mirrored twin that ends in L.
std::vector<Bone> ReadSkeleton(const DataNode& section);

/// The bone of that name, which a file gives at `where`. Fails when there is none.
int BoneNamed(const std::vector<Bone>& bones, const std::string& name, const DataNode& where);

/// The bone on the other side of the body; a bone of the middle is its own twin.
int TwinOf(const std::vector<Bone>& bones, int bone);

/// The way from a bone's joint to that of its first child; zero for a bone without one.
Vec3 SpanOf(const std::vector<Bone>& bones, int bone);

} // namespace bake
