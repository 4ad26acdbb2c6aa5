#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

/// Rich text (see ParseRichText), wrapped to its rectangle and shrunk until it fits.
class Label : public Graphic {
public:
    std::string Text;
    Asset<::Font> Font{"Body"};
    float FontSize = 36;
    /// It shrinks at most to this share of its size.
    float ShrinksTo = 0.7f;
    float LineSpacing = 1;
    Anchor Align = Anchor::Center;
    /// Kept free at the sides, and at top and bottom.
    Vec2 Padding{0};
    bool Wraps = true;
    /// Tags are shown as they are written: for what a player has typed.
    bool IsLiteral = false;
    Color TextColor{1};
    /// See TextLayout::Ink.
    float Shading = 0;
    float Outline = 0;
    float Shadow = 0;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Area& area) override;

    /// The text as a player reads it.
    std::string PlainText() const;
    /// The text as it is set just now, in the node's own units.
    const TextLayout& CurrentLayout();

private:
    const TextLayout& LayOut(const Vec2& size);

    TextLayout _layout;
};
