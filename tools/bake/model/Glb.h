#pragma once

#include "bake/model/Model.h"

namespace bake {

/// The bytes of a binary glTF file: one mesh, and for a skinned model one skin whose joints are nodes 0 to n - 1.
std::string EncodeGlb(const Model& model);

/// Reads back what `EncodeGlb` wrote. Throws on a damaged file.
Model DecodeGlb(std::string_view bytes);

} // namespace bake
