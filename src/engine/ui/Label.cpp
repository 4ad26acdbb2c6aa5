/*
 * Sets its text into the given rectangle less the padding, for drawing as for CurrentLayout, both
 * through LayOut and one kept layout.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Placement.h"
#include "engine/ui/text/RichText.h"

void Label::Describe(Fields& fields) {
    fields("Text", Text);
    fields("Font", Font);
    fields("FontSize", FontSize);
    fields("ShrinksTo", ShrinksTo);
    fields("LineSpacing", LineSpacing);
    fields("Align", Align);
    fields("Padding", Padding);
    fields("Wraps", Wraps);
    fields("IsLiteral", IsLiteral);
    fields("TextColor", TextColor);
    fields("Shading", Shading);
    fields("Outline", Outline);
    fields("Shadow", Shadow);
}

void Label::Draw(Painter& painter, const Area& area) {
    LayOut(area.Size()).Draw(painter, {TextColor, Tint, Shading, Outline, Shadow});
}

std::string Label::PlainText() const {
    return IsLiteral ? Text : WithoutTags(Text);
}

const TextLayout& Label::CurrentLayout() {
    return LayOut(Placement::Of(GetNode()).Size);
}

// Padding comes off twice, once for each side: 200 by 80 with Padding (10, 5) leaves 180 by 70. A
// later call updates the layout behind a reference returned earlier.
const TextLayout& Label::LayOut(const Vec2& size) {
    _layout.Update({Text, &*Font, FontSize, ShrinksTo, LineSpacing, Align, size - Padding * 2.0f, Wraps, IsLiteral});
    return _layout;
}
