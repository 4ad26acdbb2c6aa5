#pragma once

#include "bake/framework/Job.h"
#include "bake/image/Image.h"
#include "bake/model/Model.h"

namespace bake {

/// A finished sculpt. The pictures are empty when its colours are in the vertices.
struct Sculpture {
    Model Body;
    Image Colors;
    Image Normals;
};

/// Makes the sculpture of a document whose `extends` have been resolved. A painted one names `material`.
Sculpture Sculpt(const DataNode& document, const std::string& material);

/// Bakes a `.sculpt.yaml` and each of its `forms` into a model with its clips and material.
void BakeSculpt(Job& job);

} // namespace bake
