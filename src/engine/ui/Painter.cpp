/*
 * Turns textured rectangles into quads and triangles for the batch. Draw drops empty areas, then
 * either sends the whole rectangle to DrawPiece or, where a sprite has clear cells worth skipping,
 * lets DrawShownCells send it in strips. DrawPiece moves the corners into the batch's units and
 * cuts them by each mask on the stack. SetSpace must come before the PushMask and Draw calls that
 * rely on it, as masks are kept in batch units and stay put when the space changes.
 */
#include "engine/ui/Painter.h"

#include "engine/assets/Texture.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"

namespace {

using Polygon = std::vector<QuadVertex>;

/// Drawn any smaller, a sprite's mipmaps would spill into its clear cells.
constexpr float MOST_TEXELS_PER_PIXEL = 2;

/// One cell of a texture that a stretch of texture coordinates crosses, and the shares of the stretch within it.
struct Crossing {
    int Cell;
    float From;
    float To;
};

// `from` may be above `to`, as v is in WHOLE_TEXTURE, but they must differ, since share divides by
// their difference; SkipsClearCells sees to that. From 1 to 0, cell 0 covers the last shares, so
// the cells are sorted into the order of the stretch.
std::vector<Crossing> CellsAlong(float from, float to) {
    constexpr int CELLS = Texture::CELLS;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const int first = std::clamp(FloorToInt(low * CELLS), 0, CELLS - 1);
    const int last = std::clamp(CeilToInt(high * CELLS) - 1, first, CELLS - 1);
    const auto share = [&](int edge) {
        return std::clamp((static_cast<float>(edge) / CELLS - from) / (to - from), 0.0f, 1.0f);
    };
    std::vector<Crossing> cells;
    for (int cell = first; cell <= last; ++cell)
        cells.push_back({cell, std::min(share(cell), share(cell + 1)), std::max(share(cell), share(cell + 1))});
    std::ranges::sort(cells, {}, &Crossing::From);
    return cells;
}

/// What of the polygon lies to the left of the line from `from` to `to`.
void Cut(Polygon& polygon, const Vec2& from, const Vec2& to) {
    // Twice the area of a triangle, signed: positive on the left, 0 on the line.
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
        // The edge crosses the line. Depths of 3 and -1 put the new corner 3 / 4 of the way along;
        // since the signs differ, the divisor is never 0.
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
    // A turned or unevenly scaled space fails this, and Snapped then leaves points alone.
    _isPixelAligned = toBatch[0].x == scale && toBatch[1].y == scale;
}

Vec2 Painter::Snapped(const Vec2& point) const {
    if (!_isPixelAligned)
        return point;
    // A pixel position of 10.3 at 2 pixels per unit moves the point by -0.15.
    const Vec2 pixel = ToBatch(point) * _resolution;
    return point + (glm::round(pixel) - pixel) / PixelsPerUnit();
}

void Painter::PushMask(std::vector<Vec2> outline) {
    for (Vec2& corner : outline)
        corner = ToBatch(corner);
    _masks.push_back(std::move(outline));
}

void Painter::Draw(const Texture* texture, const Area& area, const Area& uv, const Color& bottom, const Color& top) {
    // Sprite::Draw counts on this: a border of 0 gives it slices with no width or height.
    if (area.Max.x <= area.Min.x || area.Max.y <= area.Min.y)
        return;
    if (texture && SkipsClearCells(*texture, area, uv))
        DrawShownCells(*texture, area, uv, bottom, top);
    else
        DrawPiece(texture, area, uv, bottom, top);
}

/// Where nothing of a sprite shows, a software driver would still blend every pixel.
bool Painter::SkipsClearCells(const Texture& texture, const Area& area, const Area& uv) const {
    const Vec2 texels = glm::abs(uv.Size()) * Vec2(texture.Width(), texture.Height());
    // The limit itself still passes: 256 texels over 128 pixels may go cell by cell, but over 100
    // pixels they go in one piece.
    return texture.ClearCells().any() && Renderer::TextureLevel() == 0 && glm::all(glm::greaterThan(texels, Vec2(0))) &&
           glm::all(glm::lessThanEqual(texels, area.Size() * PixelsPerUnit() * MOST_TEXELS_PER_PIXEL));
}

/// Row by row, each run of cells that are not clear.
void Painter::DrawShownCells(const Texture& texture, const Area& area, const Area& uv, const Color& bottom,
                             const Color& top) {
    const std::vector<Crossing> columns = CellsAlong(uv.Min.x, uv.Max.x);
    for (const Crossing& row : CellsAlong(uv.Min.y, uv.Max.y)) {
        const auto draw = [&](float from, float to) {
            const Area shares{{from, row.From}, {to, row.To}};
            DrawPiece(&texture, {area.At(shares.Min), area.At(shares.Max)}, {uv.At(shares.Min), uv.At(shares.Max)},
                      Lerp(bottom, top, row.From), Lerp(bottom, top, row.To));
        };
        std::optional<float> runFrom;
        for (const Crossing& column : columns) {
            const bool isClear =
                texture.ClearCells()[static_cast<std::size_t>(column.Cell + Texture::CELLS * row.Cell)];
            if (isClear && runFrom)
                draw(*std::exchange(runFrom, std::nullopt), column.From);
            else if (!isClear && !runFrom)
                runFrom = column.From;
        }
        // A run that reaches the right side has no clear cell to end it.
        if (runFrom)
            draw(*runFrom, 1);
    }
}

void Painter::DrawPiece(const Texture* texture, const Area& area, const Area& uv, const Color& bottom,
                        const Color& top) {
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
    // A fan is enough, as a rectangle cut by convex outlines stays convex: 5 corners give 3
    // triangles. If the masks leave nothing, the loop adds none.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        _batch.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
}
