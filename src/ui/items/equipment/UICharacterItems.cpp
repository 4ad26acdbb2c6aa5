/*
 * Joins the worn items and the bag on one page, handing both the same canvas and passing both each
 * refresh. The page owns the quick salvage switch; the bag grid holds a copy of it and reads that
 * copy when a cell is tapped.
 */
#include "ui/items/equipment/UICharacterItems.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "services/UISFXPlayer.h"
#include "ui/items/equipment/UIEquipmentDetails.h"
#include "ui/items/grid/UIItemsGridBase.h"

namespace {

constexpr Color LABEL_OFF{1, 1, 1, 1};

} // namespace

void UICharacterItems::Describe(Fields& fields) {
    fields("EquipmentDetails", EquipmentDetails);
    fields("BagItemsGrid", BagItemsGrid);
    fields("QuickSalvageToggleOn", QuickSalvageToggleOn);
    fields("QuickSalvageText", QuickSalvageText);
    fields("QuickSalvageToggleOnColor", QuickSalvageToggleOnColor);
    fields("ParentCanvas", ParentCanvas);
    fields.Handler("QuickSalvageClick", &UICharacterItems::QuickSalvageClick);
}

void UICharacterItems::OnFirstFrame() {
    if (!ParentCanvas)
        ParentCanvas = GetNode().GetComponentInParent<Canvas>();
    // The panel copies this into a field of its own on its first frame, so a later change here
    // would not reach its popups.
    EquipmentDetails->ParentCanvas = ParentCanvas;
    BagItemsGrid->ParentCanvas = ParentCanvas;
    BagItemsGrid->IsQuickSalvage = _isQuickSalvage;
}

void UICharacterItems::OnEnable() {
    _isQuickSalvage = false;
    ShowQuickSalvage();
}

void UICharacterItems::Refresh() {
    EquipmentDetails->Refresh();
    BagItemsGrid->Refresh();
}

void UICharacterItems::QuickSalvageClick() {
    _isQuickSalvage = !_isQuickSalvage;
    ShowQuickSalvage();
    UISFXPlayer::Instance->PlaySelect();
}

// Sets picture, label and grid together, so that what the player sees matches what a tap does.
void UICharacterItems::ShowQuickSalvage() {
    QuickSalvageToggleOn->SetActive(_isQuickSalvage);
    QuickSalvageText->TextColor = _isQuickSalvage ? QuickSalvageToggleOnColor : LABEL_OFF;
    BagItemsGrid->IsQuickSalvage = _isQuickSalvage;
}
