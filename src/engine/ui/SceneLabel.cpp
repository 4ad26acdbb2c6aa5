#include "engine/ui/SceneLabel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

namespace {

/// Its size on the screen changes all the time, so the glyphs are drawn at one size and scaled.
constexpr float GLYPH_PIXELS = 48;

} // namespace

void SceneLabel::Describe(Fields& fields) {
    fields("Text", Text);
    fields("Font", Font);
    fields("FontSize", FontSize);
    fields("Tint", Tint);
    fields("Shading", Shading);
    fields("Outline", Outline);
    fields("OnTop", OnTop);
}

void SceneLabel::Draw(QuadBatch& batch, const Camera&) {
    _layout.Update({.Text = Text, .Typeface = &*Font, .FontSize = GLYPH_PIXELS, .Wraps = false});
    Painter painter(batch);
    painter.SetSpace(glm::scale(GetNode().WorldMatrix(), Vec3(FontSize / GLYPH_PIXELS)), 1);
    _layout.Draw(painter, {.TextColor = Tint, .Shading = Shading, .Outline = Outline});
}
