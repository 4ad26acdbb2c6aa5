#pragma once

#include "bake/image/Image.h"

namespace bake::portrait {

using Polygon = std::vector<Vec2>;

/// The pixels that some shapes cover, kept only for the rectangle around them.
class Patch {
public:
    Patch() = default;
    /// `margin` leaves room for the shapes to be blurred and moved.
    Patch(const std::vector<Polygon>& polygons, float margin);

    float At(int x, int y) const { return _cover.Get(x - _corner.x, y - _corner.y); }
    /// Which way the cover falls off, and how fast.
    Vec2 FallAt(int x, int y) const { return {At(x - 1, y) - At(x + 1, y), At(x, y - 1) - At(x, y + 1)}; }
    Patch Blurred(float deviation) const;

    /// Calls `visit(x, y, cover, pixel)` wherever the rectangle lies on the picture.
    template <class Visit>
    void Apply(Image& picture, Visit visit) const {
        for (int y = std::max(_corner.y, 0); y < std::min(_corner.y + _cover.Height, picture.Height); ++y) {
            for (int x = std::max(_corner.x, 0); x < std::min(_corner.x + _cover.Width, picture.Width); ++x)
                visit(x, y, _cover.At(x - _corner.x, y - _corner.y), picture.At(x, y));
        }
    }

private:
    void Fill(const Polygon& polygon);

    glm::ivec2 _corner{0};
    Mask _cover;
};

} // namespace bake::portrait
