#pragma once

#include "bake/solid/Scope.h"
#include "bake/solid/Surface.h"

namespace bake::solid {

/// One kind of primitive, as recipes write it.
struct ShapeKind {
    std::string_view Key;
    /// Faces that meet at more than this many degrees keep a hard edge, unless the recipe says otherwise.
    float Crease;
    /// Makes the separately coloured pieces of the shape. `tile` is the size of its texture.
    std::vector<Surface> (*Make)(const Value& shape, float tile, RandomGenerator& chance);
};

/// The primitive that a recipe's entry names, if any.
const ShapeKind* FindShapeKind(const DataNode& shape);

} // namespace bake::solid
