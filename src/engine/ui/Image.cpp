/*
 * Draws a sprite or plain colour, cut off by a mask when partly filled.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

void Image::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("Tint", Tint);
    fields("Fill", Fill);
    fields("BorderScale", BorderScale);
    fields("KeepsShape", KeepsShape);
    fields("BlocksPointers", BlocksPointers);
}

void Image::Draw(Painter& painter, const Area& area) {
    if (Fill <= 0)
        return;
    const bool isPartial = Fill < 1;
    // At a Fill of 0.25, a rectangle 200 wide shows its left 50 units.
    if (isPartial)
        painter.PushMask({area.Min, area.At({Fill, 0}), area.At({Fill, 1}), area.At({0, 1})});

    if (!Sprite) {
        painter.Draw(nullptr, area, Painter::WHOLE_TEXTURE, Tint);
    } else if (KeepsShape) {
        // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2,
        // and is drawn 100 by 100.
        const Vec2 room = area.Size() / Sprite->Size();
        Sprite->Draw(painter, Area::Around(area.Center(), Sprite->Size() * std::min(room.x, room.y)), Tint);
    } else {
        Sprite->Draw(painter, area, Tint, BorderScale);
    }

    if (isPartial)
        painter.PopMask();
}
