/*
 * Switches a cell between empty and filled. ResourceInSlot, the picture and the amount change
 * together in Show and Reset, so the owning grid can tell an empty cell by its null resource and
 * ignore a tap on it.
 */
#include "ui/items/resources/UIResourceSlot.h"

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "ui/kit/UITouchKey.h"

void UIResourceSlot::Describe(Fields& fields) {
    fields("ResourceImage", ResourceImage);
    fields("BackgroundImage", BackgroundImage);
    fields("ResourceSlotButton", ResourceSlotButton);
    fields("ResourceAmountContainer", ResourceAmountContainer);
    fields("ResourceAmountText", ResourceAmountText);
}

void UIResourceSlot::OnCreate() {
    // The sprite has to be noted before the first Reset, which puts the noted one back.
    if (BackgroundImage)
        _defaultBackgroundSprite = BackgroundImage->Sprite;
    Reset();
}

void UIResourceSlot::Show(std::shared_ptr<AccountResourceCompleteDTO> resource, const Color& amountColor) {
    // The parameter is empty after the move, so the lines below read the member. The resource must
    // not be null; an empty cell is made with Reset.
    ResourceInSlot = std::move(resource);
    ResourceImage->Sprite = AssetManager::Instance->ResourceSprites.Find(ResourceInSlot->ResourceSprite);
    ResourceImage->GetNode().SetActive(true);
    ResourceAmountContainer->SetActive(true);
    ResourceAmountText->Text = fmt::format("<color=#{0}>{1}</color>", HexColor(amountColor),
                                           GameGlobals::FormattedNumberText(ResourceInSlot->Amount));
}

void UIResourceSlot::Reset() {
    ResourceInSlot = nullptr;
    if (BackgroundImage)
        BackgroundImage->Sprite = _defaultBackgroundSprite;
    ResourceImage->GetNode().SetActive(false);
    ResourceAmountContainer->SetActive(false);
}
