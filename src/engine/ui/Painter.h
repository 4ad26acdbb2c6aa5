#pragma once

#include "engine/ui/Area.h"

#include <vector>

class QuadBatch;
class Texture;

/// Draws rectangles given in an element's own units, cut to the masks that it stands under.
class Painter {
public:
    /// The whole of a texture, whose v runs downwards.
    static constexpr Area WHOLE_TEXTURE{{0, 1}, {1, 0}};

    /// `resolution` is how many real pixels one unit of the batch covers.
    explicit Painter(QuadBatch& batch, float resolution = 1) : _batch(batch), _resolution(resolution) {}

    /// Sets the way from the element's units to the batch's, and the scale at which glyphs are drawn.
    void SetSpace(const Mat4& toBatch, float scale);
    float PixelsPerUnit() const { return _scale * _resolution; }
    /// The nearest point that falls on a pixel's corner, where the space is upright on the screen.
    Vec2 Snapped(const Vec2& point) const;

    /// From now on only what lies inside this convex outline shows. Its corners run anticlockwise.
    void PushMask(std::vector<Vec2> outline);
    void PopMask() { _masks.pop_back(); }

    /// No texture draws plain colour.
    void Draw(const Texture* texture, const Area& area, const Area& uv, const Color& bottom, const Color& top);
    void Draw(const Texture* texture, const Area& area, const Area& uv, const Color& color) {
        Draw(texture, area, uv, color, color);
    }

private:
    Vec3 ToBatch(const Vec2& point) const { return _toBatch * Vec4(point, 0, 1); }
    bool SkipsClearCells(const Texture& texture, const Area& area, const Area& uv) const;
    void DrawShownCells(const Texture& texture, const Area& area, const Area& uv, const Color& bottom,
                        const Color& top);
    void DrawPiece(const Texture* texture, const Area& area, const Area& uv, const Color& bottom, const Color& top);

    QuadBatch& _batch;
    float _resolution;
    Mat4 _toBatch{1};
    float _scale = 1;
    bool _isPixelAligned = false;
    std::vector<std::vector<Vec2>> _masks;
};
