#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "state/GameGlobals.h"

class Canvas;
class UIItemDetailsPopup;
class UIItemSlot;
class UISetButton;
class UISetDetailsPopup;
class UIYesNoPopup;

/// The cells of what the hero wears, one a slot, with the set key. Every redraw recomputes the hero's numbers, so that
/// what the popups opened from here equip or remove takes effect.
class UIEquipmentDetails : public Component {
public:
    /// Each names its slot in EquipmentItemSlot.
    std::vector<Ref<UIItemSlot>> EquipmentItemSlots;
    /// Behind a worn item; an empty cell keeps its own.
    Asset<Sprite> EquipmentSlotBackgroundSprite;
    Template<UIItemDetailsPopup> ItemDetailsPopupPrefab;
    Template<UISetDetailsPopup> SetDetailsPopupPrefab;
    Template<UIYesNoPopup> YesNoPopupPrefab;
    Ref<UISetButton> SetButton;
    /// Set by the items page.
    Ref<Canvas> ParentCanvas;
    /// After a popup opened from the panel has closed.
    Event<> onItemsModified;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { onItemsModified.RemoveAllListeners(); }

    void Refresh();
    void ItemSlotClicked(UIItemSlot& slot);
    void PopupClosed();
    void ShowSetDetails();

private:
    UIItemSlot* CellOf(GameGlobals::EquipmentSlotDictionary slot) const;

    Ref<Canvas> _thisCanvas;
};
