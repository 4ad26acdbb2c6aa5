#pragma once

#include "bake/solid/Scope.h"
#include "bake/solid/Surface.h"

namespace bake::solid {

/// One of the copies that an entry of a recipe asks for.
struct Copy {
    Mat4 Placement{1};
    /// The row of a grid.
    int Row = 0;
    int Column = 0;
};

/// From `repeat`, `grid`, `around`, `scatter`, `places` or `along`; none when the entry has none of them.
std::optional<std::vector<Copy>> ReadCopies(const Value& shape, RandomGenerator& chance);

/// Applies `omit`, `buried`, `flip`, `twoSided`, `centered`, `taper`, `warp`, `twist`, `bend` and `rough`, in that
/// order.
void Deform(Surface& surface, const Value& shape, RandomGenerator& chance);

/// Applies `scale`, `turn` and `at`.
void Place(Surface& surface, const Value& shape);

/// Adds the reflections that `mirror` asks for.
void Mirror(Surface& surface, const Value& shape);

} // namespace bake::solid
