#pragma once

#include "engine/assets/Model.h"

class MeshRenderer;

/// The renderers' meshes merged in world coordinates: one model of one mesh for each material, in the order that the
/// materials first appear. Show each with a MeshRenderer that IsScenery, at the world's origin.
std::vector<std::shared_ptr<Model>> CombineByMaterial(std::span<MeshRenderer* const> renderers);
