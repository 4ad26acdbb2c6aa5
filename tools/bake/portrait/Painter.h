#pragma once

#include "bake/portrait/Finish.h"
#include "bake/portrait/Outline.h"
#include "bake/portrait/Patch.h"
#include "bake/portrait/Sitter.h"

#include <random>

namespace bake::portrait {

/// Lays the strokes of a sitter's features on a clear picture, one over the other.
class Painter {
public:
    Painter(const Sitter& sitter, int size, unsigned seed);

    void Paint(const DataNode& stroke, bool isOnBody);
    const Image& Picture() const { return _picture; }

private:
    std::vector<Path> ShapesOf(const DataNode& stroke, const DataNode& points);
    Patch Cover(const std::vector<Path>& shapes, float margin) const;
    float Chance(float from, float to);

    void PaintSolid(const DataNode& stroke, const Path& shape);
    void PaintGlaze(const DataNode& stroke, const DataNode& points);
    void PaintLocks(const DataNode& stroke, bool mirrored);
    void PaintBraid(const DataNode& stroke, bool mirrored);
    void PaintLock(const Path& spine, float width, Vec3 color, bool isEven);
    void Lay(const Patch& patch, Vec3 color, float opacity);
    void CastShadow(const Patch& soft, float strength);

    const Sitter& _sitter;
    Image _picture;
    float _scale; ///< Pixels a unit.
    bool _isOnBody = false;
    Patch _clip; ///< The last solid or mask, within which glazes stay.
    std::mt19937 _random;
};

} // namespace bake::portrait
