/*
 * Registers the card's fields and button handlers, and opens the popup for the skill or the set of
 * the item on show. The derived window supplies that item through `Shown()`, so it must have one
 * by the time either button is tapped.
 */
#include "ui/items/details/UIItemCard.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/skills/UISkillDetailsPopup.h"

void UIItemCard::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("onPopupClosed", onPopupClosed);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("ItemImage", ItemImage);
    fields("ItemNameText", ItemNameText);
    fields("ItemDetailsText", ItemDetailsText);
    SkillOrSet.Describe(fields);
    fields("SkillDetailsPopupPrefab", SkillDetailsPopupPrefab);
    fields("SetDetailsPopupPrefab", SetDetailsPopupPrefab);
    fields.Handler("ShowSkillDetails", &UIItemCard::ShowSkillDetails);
    fields.Handler("ShowSetDetails", &UIItemCard::ShowSetDetails);
}

// `Shown()` is asked at each tap, so the popup gets the item that the window holds at that moment.
void UIItemCard::ShowSkillDetails() {
    SkillOrSetBox::OpenSkill(SkillDetailsPopupPrefab, ThisCanvas(), Shown());
}

void UIItemCard::ShowSetDetails() {
    SkillOrSetBox::OpenSet(SetDetailsPopupPrefab, ThisCanvas(), Shown());
}
