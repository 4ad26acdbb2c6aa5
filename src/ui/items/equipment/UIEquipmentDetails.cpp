/*
 * Draws the hero's worn items into fixed cells and opens the popups that go with them. Refresh
 * empties the cells, fills them from ItemsEquipped, shadows the off hand under a two-hander and
 * then recomputes the hero's stats. A tap opens the item's details, and closing those leads back
 * through Refresh before onItemsModified tells the listeners.
 */
#include "ui/items/equipment/UIEquipmentDetails.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/equipment/UISetButton.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/kit/UITouchKey.h"
#include "ui/kit/UIYesNoPopup.h"

using GameGlobals::EquipmentSlotDictionary;

void UIEquipmentDetails::Describe(Fields& fields) {
    fields("EquipmentItemSlots", EquipmentItemSlots);
    fields("EquipmentSlotBackgroundSprite", EquipmentSlotBackgroundSprite);
    fields("ItemDetailsPopupPrefab", ItemDetailsPopupPrefab);
    fields("SetDetailsPopupPrefab", SetDetailsPopupPrefab);
    fields("YesNoPopupPrefab", YesNoPopupPrefab);
    fields("SetButton", SetButton);
    fields("ParentCanvas", ParentCanvas);
    fields("onItemsModified", onItemsModified);
    fields.Handler("Refresh", &UIEquipmentDetails::Refresh);
    fields.Handler("ShowSetDetails", &UIEquipmentDetails::ShowSetDetails);
}

void UIEquipmentDetails::OnCreate() {
    // The listener captures the cell itself and not its item, so a tap finds whatever the latest
    // redraw put there.
    for (UIItemSlot* cell : EquipmentItemSlots)
        cell->ItemSlotButton->onActionPressed.AddListener(this, [this, cell] { ItemSlotClicked(*cell); });
}

void UIEquipmentDetails::OnFirstFrame() {
    _thisCanvas = ParentCanvas;
    Refresh();
}

void UIEquipmentDetails::Refresh() {
    for (UIItemSlot* cell : EquipmentItemSlots)
        cell->Reset();
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    for (const auto& item : hero.ItemsEquipped) {
        UIItemSlot* cell = CellOf(item->EquipmentSlotID);
        // An item whose slot has no cell here is skipped, and if two items name one slot, the
        // first keeps the cell.
        if (!cell || cell->ItemInSlot)
            continue;
        cell->Show(item, GameGlobals::COLOR_ACTIVE);
        cell->BackgroundImage->Sprite = EquipmentSlotBackgroundSprite;
        cell->ShowEnchantment();
    }

    // A two-hander fills the off hand too, as a shadow that cannot be tapped.
    const UIItemSlot* weapon = CellOf(EquipmentSlotDictionary::Weapon);
    UIItemSlot* offhand = CellOf(EquipmentSlotDictionary::Offhand);
    // Runs after the fill, because it reads the weapon cell's item. The off hand's ItemInSlot is
    // left alone, so with nothing worn there ItemSlotClicked ignores a tap on the shadow.
    if (weapon && offhand && weapon->ItemInSlot && GameGlobals::IsTwoHandWeapon(weapon->ItemInSlot->ItemTypeID)) {
        offhand->BackgroundImage->Sprite = EquipmentSlotBackgroundSprite;
        offhand->ItemImage->Sprite = AssetManager::Instance->ItemSprites.Find(weapon->ItemInSlot->ItemSprite);
        offhand->ItemImage->Tint = GameGlobals::COLOR_INACTIVE;
        // Reset has hidden the picture's node, so setting the sprite alone would show nothing.
        offhand->ItemImage->GetNode().SetActive(true);
    }

    // The stats come before the key, which reads SetEquipped from the same hero.
    hero.RefreshStats();
    SetButton->Refresh();
}

void UIEquipmentDetails::ItemSlotClicked(UIItemSlot& slot) {
    if (!slot.ItemInSlot)
        return;
    UIItemDetailsPopup::OpenFor(ItemDetailsPopupPrefab, _thisCanvas, UIItemDetailsPopup::PopupModes::Equipment,
                                slot.ItemInSlot)
        .onPopupClosed.AddListener(this, &UIEquipmentDetails::PopupClosed);
}

void UIEquipmentDetails::PopupClosed() {
    // Redraws first, so that listeners find the hero's stats already recomputed.
    Refresh();
    onItemsModified.Raise();
}

void UIEquipmentDetails::ShowSetDetails() {
    if (const auto& set = GameGlobalData::CurrentCharacter.SetEquipped) {
        // Set right after opening, since the popup reads it on its first frame.
        UIWindow::Open(SetDetailsPopupPrefab, _thisCanvas).SetToDisplay = set;
        return;
    }
    // Without a whole set there are no details to show, so a yes/no popup serves as a plain
    // notice.
    UIYesNoPopup& notice =
        UIYesNoPopup::Ask(YesNoPopupPrefab, _thisCanvas,
                          "No armor set equipped...\n\nYou need to find matching armor pieces to activate set bonus");
    notice.ShowAsNotice(*notice.NoButton);
}

// Finds the first cell that names the slot; null means the panel has none for it, which callers
// check.
UIItemSlot* UIEquipmentDetails::CellOf(EquipmentSlotDictionary slot) const {
    const auto cell =
        std::ranges::find(EquipmentItemSlots, slot, [](const UIItemSlot* each) { return each->EquipmentItemSlot; });
    return cell == EquipmentItemSlots.end() ? nullptr : cell->Get();
}
