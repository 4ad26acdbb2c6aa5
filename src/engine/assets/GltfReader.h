#pragma once

#include "engine/assets/Model.h"

/// A glTF file's contents, mirrored into the game's space. Its meshes still lack their materials and tangents.
struct GltfContents {
    Model Shapes;
    std::vector<std::string> MaterialNames; ///< One for each mesh; empty where it has none.
};

/// Reads binary glTF. Raises a ContentError that opens with `fileName` when the bytes are damaged.
GltfContents ReadGltf(std::string_view bytes, const std::string& fileName);
