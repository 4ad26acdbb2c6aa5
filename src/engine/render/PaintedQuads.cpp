/*
 * Settles the colours when shown and answers with colour and scale for a given age, for the
 * effects built on it.
 */
#include "engine/render/PaintedQuads.h"

#include "engine/render/QuadBatch.h"
#include "engine/scene/Fields.h"

void PaintedQuads::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("Colors", Colors);
    fields("Shades", Shades);
    fields("Alpha", Alpha);
    fields("Growth", Growth);
    fields("Cover", Cover);
}

void PaintedQuads::OnEnable() {
    SceneQuads::OnEnable();
    // Read once, so a palette changed later shows only after enabling again.
    _colors = Colors.Colors.empty() ? Palette::Above(GetNode()) : Colors;
}

void PaintedQuads::Prepare(QuadBatch& batch) const {
    batch.SetTexture(Sprite.Get());
    batch.SetCover(Cover);
}

Color PaintedQuads::ColorAt(float age) const {
    // Shades of 0.2 and 0.6 at age 0.5 pick the colour at 0.4.
    return _colors.At(Lerp(Shades.x, Shades.y, age)) * Color(1, 1, 1, Alpha.empty() ? 1 : AlongKeys(Alpha, age));
}

float PaintedQuads::NodeScale() const {
    return glm::length(Vec3(GetNode().WorldMatrix()[0]));
}
