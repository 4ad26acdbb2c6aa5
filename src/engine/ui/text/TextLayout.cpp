/*
 * Turns a text into placed glyphs and draws them. Update shapes the text once and then arranges it
 * at ever smaller shares until it fits. Glyphs keep their full-size measures, which are multiplied
 * by the share on use, so shrinking needs no new shaping. Arrange takes its lines from NextLine,
 * stacks them downwards from zero and finally lifts the whole block into the box. Draw relies on
 * the pens that the last Update left.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"

namespace {

// Shares of the font size.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float CAPITAL_HEIGHT = 0.68f;
constexpr float SPRITE_SIZE = 1.05f;

constexpr float SHRINK_STEP = 0.04f;
// Tolerance in the units of the box, so that rounding in the sums neither wraps nor shrinks a text
// that just fits.
constexpr float SLACK = 0.5f;
constexpr Color BACKING_COLOR{0.04f, 0.025f, 0.02f, 0.9f};

} // namespace

void TextLayout::Update(const Request& request) {
    if (request == _request)
        return;
    _request = request;
    Shape();
    _share = 1;
    Arrange();
    // With a smallest share of 0.9 the tries are 1, 0.96, 0.92 and 0.9. The maximum makes the last
    // try land on the limit itself.
    while (!_fits && _share > request.SmallestShare) {
        _share = std::max(_share - SHRINK_STEP, request.SmallestShare);
        Arrange();
    }
}

void TextLayout::Shape() {
    _glyphs.clear();
    const auto spans =
        _request.IsLiteral ? std::vector{TextSpan{_request.Text}} : ParseRichText(_request.Text, _request.FontSize);
    for (const TextSpan& span : spans) {
        const float size = span.Size.value_or(_request.FontSize);
        const float alignment = span.Alignment.value_or(SharesOf(_request.Alignment).x);
        // A span without a sprite asks for -1 and gets null. A sprite's span has an empty text, so
        // the loop below adds nothing to it.
        if (const Sprite* sprite = _request.Typeface->InlineSprite(span.Sprite.value_or(-1)))
            _glyphs.push_back({0, sprite, 0, size, SPRITE_SIZE * size, {}, alignment});
        for (const Font::ShapedGlyph& glyph : _request.Typeface->Shape(span.Text)) {
            _glyphs.push_back({glyph.Index, nullptr, glyph.Source, size, glyph.Advance * size, glyph.Offset * size,
                               alignment, span.Tint});
        }
    }
}

// Takes at least one glyph, however narrow the box, or Arrange would never get to the end.
TextLayout::Line TextLayout::NextLine(std::size_t first) const {
    Line line{first, first};
    // The line as it stood after its last space, to fall back on when the next word does not fit.
    std::optional<Line> upToLastSpace;
    float pen = 0;
    while (line.End < _glyphs.size()) {
        const Glyph& glyph = _glyphs[line.End];
        pen += glyph.Advance * _share;
        // Blanks never cause a wrap, so spaces at the end of a line may hang over the edge.
        if (_request.Wraps && !glyph.IsBlank() && line.End > first && pen > _request.Box.x + SLACK) {
            // The fallback was copied before this flag is set, so only a line without a space
            // reports a cut word.
            line.CutsWord = true;
            return upToLastSpace.value_or(line);
        }
        ++line.End;
        // A line break has a height only on a line that it has to itself.
        if (glyph.Source != '\n' || line.Size == 0)
            line.Size = std::max(line.Size, glyph.Size * _share);
        if (glyph.Source == '\n')
            break;
        if (glyph.Source == ' ')
            upToLastSpace = line;
        // When wrapping, a space counts only once something follows it, so trailing ones do not
        // push a centred line aside. Without wrapping they count at once.
        if (glyph.Source != ' ' || !_request.Wraps)
            line.Width = pen;
    }
    return line;
}

void TextLayout::Arrange() {
    const Area box = Area::Around({0, 0}, _request.Box);
    const Vec2 shares = SharesOf(_request.Alignment);
    // An empty text keeps these bounds, without width, at the place where its alignment puts it.
    _bounds = {{box.At(shares).x, 0}, {box.At(shares).x, 0}};
    _fits = true;

    float top = 0;
    for (std::size_t first = 0; first < _glyphs.size();) {
        const Line line = NextLine(first);
        // The first glyph decides for its line. In a box 200 wide, a centred line of 80 starts at
        // -100 + 120 * 0.5 = -40.
        const float left = box.Min.x + (box.Size().x - line.Width) * _glyphs[first].Alignment;
        // Centres the capitals in the line: at size 10 the line is 12 high and the baseline 9.4
        // down, which leaves 2.6 above and below the 6.8 of a capital.
        Vec2 pen(left, top - line.Size * (LINE_HEIGHT + CAPITAL_HEIGHT) / 2);
        for (; first < line.End; ++first) {
            _glyphs[first].Pen = pen + _glyphs[first].Offset * _share;
            pen.x += _glyphs[first].Advance * _share;
        }
        // Lines without width do not stretch the bounds, so trailing empty lines add no height.
        if (line.Width > 0) {
            _bounds.Min = {std::min(_bounds.Min.x, left), top - line.Size * LINE_HEIGHT};
            _bounds.Max.x = std::max(_bounds.Max.x, left + line.Width);
        }
        top -= line.Size * LINE_HEIGHT * _request.LineSpacing;
        _fits = _fits && !line.CutsWord && line.Width <= box.Size().x + SLACK;
    }

    const float spareHeight = box.Size().y - _bounds.Size().y;
    // The block's top is at 0 here. In a box 100 high, a centred block of 40 is lifted by 50 - 60
    // * 0.5 = 20 and spans 20 to -20.
    const Vec2 lift(0, box.Max.y - spareHeight * (1 - shares.y));
    for (Glyph& glyph : _glyphs)
        glyph.Pen += lift;
    _bounds = {_bounds.Min + lift, _bounds.Max + lift};
    _fits = _fits && spareHeight >= -SLACK;
}

void TextLayout::Draw(Painter& painter, const Ink& ink) const {
    // All backings come before all letters, or the outline of one letter would cover its
    // neighbour.
    if (ink.Outline > 0 || ink.Shadow > 0) {
        for (const Glyph& glyph : _glyphs) {
            if (!glyph.Picture && !glyph.IsBlank())
                DrawGlyph(painter, glyph, ink, true);
        }
    }
    for (const Glyph& glyph : _glyphs) {
        const float size = glyph.Size * _share;
        if (glyph.Picture) {
            const Vec2 center = glyph.Pen + Vec2(SPRITE_SIZE, CAPITAL_HEIGHT) * size / 2.0f;
            glyph.Picture->Draw(painter, Area::Around(center, Vec2(SPRITE_SIZE * size)), ink.Tint);
        } else if (!glyph.IsBlank()) {
            DrawGlyph(painter, glyph, ink, false);
        }
    }
}

/// The backing is the outline and the shadow in one: the letter grown, moved down and dark.
void TextLayout::DrawGlyph(Painter& painter, const Glyph& glyph, const Ink& ink, bool isBacking) const {
    const float pixels = painter.PixelsPerUnit();
    const float size = glyph.Size * _share;
    const Vec2 exact = glyph.Pen - Vec2(0, isBacking ? ink.Shadow * size : 0);
    // The pen goes to a snapped position and the horizontal remainder into the rasterized glyph,
    // which keeps the spacing finer than a pixel.
    const Vec2 pen = painter.Snapped(exact);
    const GlyphAtlas::Entry& entry =
        GlyphAtlas::Find(*_request.Typeface, glyph.Index, size * pixels, (exact.x - pen.x) * pixels,
                         isBacking * ink.Outline * size * pixels);
    if (!entry.Page)
        return;

    // The alpha of the text colour is multiplied in below for every case, so here it is replaced
    // by 1 to count once.
    Color color = isBacking ? BACKING_COLOR : glyph.Tint.value_or(Color(Vec3(ink.TextColor), 1));
    color *= Color(Vec3(ink.Tint), ink.Tint.a * ink.TextColor.a);
    const auto shaded = [&](float height) {
        // Heights are pixels above the baseline: depth is 0 at the top of a capital and full at
        // the baseline or below. A shading of 0.4 leaves 0.8 of red, 0.66 of green and 0.4 of blue
        // there.
        const float depth = Clamp01(1 - height / (CAPITAL_HEIGHT * size * pixels)) * ink.Shading;
        // Blue fades first, so that pale letters turn to gold at the foot.
        return color * glm::max(Color(1) - Color(0.5f, 0.85f, 1.5f, 0) * depth, 0.0f);
    };
    painter.Draw(entry.Page, {pen + entry.Bounds.Min / pixels, pen + entry.Bounds.Max / pixels}, entry.Uv,
                 shaded(entry.Bounds.Min.y), shaded(entry.Bounds.Max.y));
}
