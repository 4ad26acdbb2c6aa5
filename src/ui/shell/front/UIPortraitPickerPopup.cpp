/*
 * Fills a popup with one button per character portrait as it first appears, and answers a press on
 * a free one by closing with the name of its sprite. Portraits whose names the opener put in
 * ExistingPortraitNames are tinted as inactive and get no press listener, so that list must be
 * filled before the first frame.
 */
#include "ui/shell/front/UIPortraitPickerPopup.h"

#include "engine/scene/Fields.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobals.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/front/UIPortraitButton.h"

void UIPortraitPickerPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("PortraitButtonPrefab", PortraitButtonPrefab);
    fields("ButtonsContainer", ButtonsContainer);
}

void UIPortraitPickerPopup::OnFirstFrame() {
    for (const auto& portrait : AssetManager::Instance->CharacterPortraits)
        AddButton(portrait);
    UIWindow::OnFirstFrame(); // Last, so that the gamepad cursor finds the buttons.
}

void UIPortraitPickerPopup::AddButton(const Asset<Sprite>& portrait) {
    UIPortraitButton& button = PortraitButtonPrefab.Instantiate(ButtonsContainer);
    // This name is compared with ExistingPortraitNames below and handed to the opener on a press,
    // so both sides must use bare names.
    button.PortraitSprite = AssetManager::SpriteList::BareName(portrait);
    button.PortraitImage->Sprite = portrait;
    button.GetNode().SetName(button.PortraitSprite);
    if (std::ranges::count(ExistingPortraitNames, button.PortraitSprite) > 0)
        button.PortraitImage->Tint = GameGlobals::COLOR_INACTIVE;
    else
        button.GetNode().Require<UITouchKey>().onActionPressed.AddListener(
            this, [this, &button] { PortraitClicked(button.PortraitSprite); });
}

void UIPortraitPickerPopup::PortraitClicked(const std::string& portraitSprite) {
    UISFXPlayer::Instance->PlaySelect();
    Close(onPortraitClicked, portraitSprite);
}
