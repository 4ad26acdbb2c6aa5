/*
 * Swaps one picture between two sprites, depending on whether the hero's SetEquipped is filled; it
 * keeps no state, so a change shows after the next Refresh.
 */
#include "ui/items/equipment/UISetButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "state/GameGlobalData.h"

void UISetButton::Describe(Fields& fields) {
    fields("SetButtonImage", SetButtonImage);
    fields("SetButtonActiveSprite", SetButtonActiveSprite);
    fields("SetButtonInactiveSprite", SetButtonInactiveSprite);
}

void UISetButton::Refresh() {
    SetButtonImage->Sprite =
        GameGlobalData::CurrentCharacter.SetEquipped ? SetButtonActiveSprite : SetButtonInactiveSprite;
}
