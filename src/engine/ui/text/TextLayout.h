#pragma once

#include "engine/ui/Area.h"

#include <optional>
#include <string>
#include <vector>

class Font;
class Painter;
class Sprite;

/// A text broken into lines and set in a box whose middle is the origin.
class TextLayout {
public:
    struct Request {
        std::string Text;
        const Font* Typeface = nullptr;
        float FontSize = 0;
        /// The text shrinks until it fits, at most to this share of its size.
        float SmallestShare = 1;
        float LineSpacing = 1;
        Anchor Alignment = Anchor::Center;
        Vec2 Box{0};
        bool Wraps = true;
        bool IsLiteral = false;

        bool operator==(const Request&) const = default;
    };

    /// Widths and offsets are shares of the font size.
    struct Ink {
        /// Where no tag sets one.
        Color TextColor{1};
        Color Tint{1};
        /// How much darker a letter is at its foot.
        float Shading = 0;
        float Outline = 0;
        float Shadow = 0;
    };

    /// Does nothing when asked for the same again.
    void Update(const Request& request);
    void Draw(Painter& painter, const Ink& ink) const;

    /// False when the text runs out of the box, or a word had to be cut in two, even at the smallest size.
    bool Fits() const { return _fits; }
    /// What the lines cover.
    const Area& Bounds() const { return _bounds; }
    /// The font size after shrinking.
    float FontSize() const { return _request.FontSize * _share; }

private:
    struct Glyph {
        unsigned Index = 0;
        const Sprite* Picture = nullptr;
        char Source = 0;
        float Size = 0;
        float Advance = 0;
        Vec2 Offset{0};
        float Alignment = 0;
        std::optional<Color> Tint;
        Vec2 Pen{0};

        bool IsBlank() const { return Source == ' ' || Source == '\n'; }
    };

    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0;
        float Size = 0;
        bool CutsWord = false;
    };

    void Shape();
    Line NextLine(std::size_t first) const;
    void Arrange();
    void DrawGlyph(Painter& painter, const Glyph& glyph, const Ink& ink, bool isBacking) const;

    Request _request;
    std::vector<Glyph> _glyphs;
    Area _bounds;
    float _share = 1;
    bool _fits = true;
};
