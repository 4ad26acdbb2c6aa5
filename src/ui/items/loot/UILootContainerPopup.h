#pragma once

#include "engine/scene/Template.h"
#include "ui/kit/UIWindow.h"

class Label;
class LootContainer;
class UIItemDetailsPopup;
class UIItemSlot;
class UIResourceDetailsPopup;
class UIResourceSlot;

/// What a chest, a barrel or a fallen enemy holds, on ten places: take one thing at a time, or all that the bag can
/// hold. A container left empty goes when the window closes.
class UILootContainerPopup : public UIWindow {
public:
    // Set by the opener.
    Ref<LootContainer> SourceLootContainer;
    Event<> onPopupClosed;

    Ref<Node> ItemGridContainer;
    Template<UIItemSlot> ItemSlotPrefab;
    Template<UIResourceSlot> ResourceSlotPrefab;
    Template<> EmptySlotPrefab;
    Template<UIItemDetailsPopup> ItemDetailsPopupPrefab;
    Template<UIResourceDetailsPopup> ResourceDetailsPopupPrefab;
    Ref<Image> TakeAllButtonImage;
    Ref<Label> TakeAllButtonText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Refresh();
    void BuildSlotGrid();
    void PopulateSlotGrid();
    void ItemSlotClicked(UIItemSlot& slot);
    void ResourceSlotClicked(UIResourceSlot& slot);
    void ItemResourceDetailsClosed();
    void TakeAllButtonClicked();
    void CloseButtonClicked(bool playCloseSound);

    bool CanTakeAll() const { return _canTakeAll; }
    const std::vector<Ref<UIItemSlot>>& ItemSlots() const { return _itemSlots; }
    const std::vector<Ref<UIResourceSlot>>& ResourceSlots() const { return _resourceSlots; }
    const std::vector<Ref<Node>>& EmptySlots() const { return _emptySlots; }

private:
    bool IsContainerEmpty() const;
    void TakeItems();

    std::vector<Ref<UIItemSlot>> _itemSlots;
    std::vector<Ref<UIResourceSlot>> _resourceSlots;
    std::vector<Ref<Node>> _emptySlots;
    bool _canTakeAll = false;
    bool _hasTakenAll = false;
    /// Two fingers on the close key must not advance the quest twice.
    bool _isClosing = false;
};
