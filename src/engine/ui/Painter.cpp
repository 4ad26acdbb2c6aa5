#include "engine/ui/Painter.h"

#include "engine/render/QuadBatch.h"

namespace {

using Polygon = std::vector<QuadVertex>;

/// What of the polygon lies to the left of the line from `from` to `to`.
void Cut(Polygon& polygon, const Vec2& from, const Vec2& to) {
    const auto depth = [&](const QuadVertex& corner) {
        return (to.x - from.x) * (corner.Position.y - from.y) - (to.y - from.y) * (corner.Position.x - from.x);
    };
    if (std::ranges::all_of(polygon, [&](const QuadVertex& corner) { return depth(corner) >= 0; }))
        return;

    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QuadVertex& a = polygon[i];
        const QuadVertex& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0)
            kept.push_back(a);
        if ((depth(a) >= 0) != (depth(b) >= 0)) {
            const float share = depth(a) / (depth(a) - depth(b));
            kept.push_back(
                {Lerp(a.Position, b.Position, share), Lerp(a.Uv, b.Uv, share), Lerp(a.Color, b.Color, share)});
        }
    }
    polygon = std::move(kept);
}

} // namespace

void Painter::SetSpace(const Mat4& toBatch, float scale) {
    _toBatch = toBatch;
    _scale = scale;
    _isPixelAligned = toBatch[0].x == scale && toBatch[1].y == scale;
}

Vec2 Painter::Snapped(const Vec2& point) const {
    if (!_isPixelAligned)
        return point;
    const Vec2 pixel = ToBatch(point) * _resolution;
    return point + (glm::round(pixel) - pixel) / PixelsPerUnit();
}

void Painter::PushMask(std::vector<Vec2> outline) {
    for (Vec2& corner : outline)
        corner = ToBatch(corner);
    _masks.push_back(std::move(outline));
}

void Painter::Draw(const Texture* texture, const Area& area, const Area& uv, const Color& bottom, const Color& top) {
    if (area.Max.x <= area.Min.x || area.Max.y <= area.Min.y)
        return;
    const auto corner = [&](float x, float y) {
        return QuadVertex{ToBatch(area.At({x, y})), uv.At({x, y}), y == 0 ? bottom : top};
    };
    _batch.SetTexture(texture);
    if (_masks.empty())
        return _batch.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));

    Polygon polygon{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    for (const std::vector<Vec2>& mask : _masks) {
        for (std::size_t i = 0; i < mask.size(); ++i)
            Cut(polygon, mask[i], mask[(i + 1) % mask.size()]);
    }
    for (std::size_t i = 2; i < polygon.size(); ++i)
        _batch.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
}
