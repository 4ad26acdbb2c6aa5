#pragma once

#include "engine/core/DataNode.h"

#include <functional>

namespace bake::portrait {

/// Points on the sitter: x from the middle, y down from the picture's top, and z out from the surface of the face.
using Path = std::vector<Vec3>;

/// The smooth curve through "x,y x,y,z x,y! ...", where ! makes a corner; or "oval x,y radiusX,radiusY".
/// A `symmetric` outline gives the right half, from the middle line back to it.
Path ReadPath(const DataNode& text, bool closed, bool symmetric = false);

Path Oval(Vec3 center, Vec2 radii);
Path Mirrored(Path path);

/// The point at a share of the way along an open path.
Vec3 PointAt(const Path& path, float share);
/// The unit vector across an open path there.
Vec3 AcrossAt(const Path& path, float share);

/// The outline of a brush stroke whose width at each share of its length is given.
Path Stroke(const Path& spine, const std::function<float(float)>& width);

} // namespace bake::portrait
