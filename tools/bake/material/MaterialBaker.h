#pragma once

#include "bake/framework/Job.h"
#include "bake/image/Image.h"

namespace bake {

/// The two square pictures of a material.
struct MaterialMaps {
    /// Alpha is the gloss mask.
    Image Colors;
    /// Alpha is the glow mask.
    Image Normals;
};

MaterialMaps PaintMaterial(const DataNode& recipe);

/// Turns a `.material.yaml` file into its materials: for each, the file that the game reads and its two pictures.
void BakeMaterials(Job& job);

} // namespace bake
