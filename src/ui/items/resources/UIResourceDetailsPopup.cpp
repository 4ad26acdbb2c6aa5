/*
 * Fills the popup from the mode and the resource that its opener has set, which must be there
 * before the first frame. In loot mode the take key moves the amount from the container to the
 * account. Both keys end in CloseButtonClicked, which passes on onPopupClosed so that the opener
 * can react.
 */
#include "ui/items/resources/UIResourceDetailsPopup.h"

#include "data/AccountResourceManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "props/LootContainer.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "ui/items/resources/PotionMarkers.h"
#include "ui/kit/UITouchKey.h"

void UIResourceDetailsPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("ResourceImage", ResourceImage);
    fields("ResourceNameText", ResourceNameText);
    fields("ResourceTypeText", ResourceTypeText);
    fields("ResourceDescriptionText", ResourceDescriptionText);
    fields("TakeButton", TakeButton);
    fields("CloseButton", CloseButton);
    fields.Handler("TakeButtonClicked", &UIResourceDetailsPopup::TakeButtonClicked);
    fields.Handler("CloseButtonClicked", &UIResourceDetailsPopup::CloseButtonClicked);
}

void UIResourceDetailsPopup::OnFirstFrame() {
    // One key shows at a time: loot can be taken, while a holding can only be looked at.
    TakeButton->GetNode().SetActive(Mode == PopupModes::Loot);
    CloseButton->GetNode().SetActive(Mode == PopupModes::Account);
    ResourceImage->Sprite = AssetManager::Instance->ResourceSprites.Find(Resource->ResourceSprite);
    ResourceNameText->Text = fmt::format("{0}<color=#{1}> ({2})</color>", Resource->ResourceName,
                                         HexColor(TextColorHighlight), FormatNumber(Resource->Amount, "#,0"));
    ResourceTypeText->Text = Resource->ResourceTypeName;
    ResourceDescriptionText->TextColor = TextColorDefault;
    ResourceDescriptionText->Text = FillPotionMarkers(Resource->Description, TextColorHighlight);
    UIWindow::OnFirstFrame();
}

void UIResourceDetailsPopup::TakeButtonClicked() {
    UISFXPlayer::Instance->PlayEquip();
    // The account and the container are both changed before the close, because the loot window
    // redraws from the container when it hears of it. The erase compares pointers, so another
    // entry with the same ResourceID would stay.
    AccountResourceManager::ModifyAccountResourceByAmount(Resource->ResourceID, Resource->Amount);
    std::erase(SourceLootContainer->Resources, Resource);
    CloseButtonClicked(false);
}

void UIResourceDetailsPopup::CloseButtonClicked(bool playCloseSound) {
    CloseWithSoundIf(playCloseSound, onPopupClosed);
}
