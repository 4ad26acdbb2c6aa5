#pragma once

#include "data/records/ItemRecords.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

class Canvas;
class UICraftDetailsPopup;
class UIItemDetailsPopup;
class UIItemSlot;
class UIPageButton;

/// The paged grid of cells in which every list of items is shown: the bag, the stash, the shop's stock and the
/// recipes. A tap opens the item's details, or sells or salvages it at once where the host allows that.
class UIItemsGridBase : public Component {
public:
    enum class GridModes { BagCharacter, BagStash, Stash, BagShop, Shop, Craft };

    int NumberOfColumns = 5;
    int NumberOfRows = 5;
    GridModes Mode = GridModes::BagCharacter;
    /// Lays its children out as a Grid, and is given the size of the block.
    Ref<Node> ItemGridContainer;
    Template<UIItemSlot> ItemSlotPrefab;
    /// There are as many pages as these keys.
    std::vector<Ref<UIPageButton>> PageButtons;
    Color PageSelectedTextColor{1};
    Color PageDefaultTextColor{1};
    Template<UIItemDetailsPopup> ItemDetailsPopupPrefab;
    Template<UICraftDetailsPopup> CraftDetailsPopupPrefab;

    // Set by the host.
    /// The window's canvas, which the popups opened from here hide.
    Ref<Canvas> ParentCanvas;
    bool IsQuickSale = false;
    bool IsQuickSalvage = false;
    /// After every change that the grid made or saw a popup of its own close on.
    Event<> onItemsModified;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Draws the page in view again, after a change made elsewhere.
    void Refresh();
    void ShowItemsGridPage(int pageNumber);
    void BuildItemSlotGrid();
    void RefreshPageButtonsSelection(int pageNumber);
    void PageButtonClicked(UIPageButton& pageButton);
    void ItemSlotClicked(UIItemSlot& slot);
    void SalvageItem(std::shared_ptr<ItemDTO> item);
    static void GenerateCurrentCraftResourcesRequired(const ItemTemplateDTO& itemTemplate);
    void PopupClosed();

    /// The list of the mode, in the order the grid shows it.
    RecordList<ItemDTO> SortedItems() const;
    int SelectedPage() const { return _selectedPage; }
    /// Row by row.
    const std::vector<Ref<UIItemSlot>>& ItemSlots() const { return _itemSlots; }

    /// The playing hero's shop stock; none until the shop has made it.
    static RecordList<ItemDTO>* CurrentHeroStock();

private:
    void QuickSell(const std::shared_ptr<ItemDTO>& item);
    void QuickSalvage(const std::shared_ptr<ItemDTO>& item);
    void OpenCraftDetails(const ItemDTO& item);
    void OpenItemDetails(std::shared_ptr<ItemDTO> item);
    void RedrawAfterChange();

    std::vector<Ref<UIItemSlot>> _itemSlots;
    Ref<Canvas> _thisCanvas;
    int _selectedPage = 1;
    int _maxItemsOnPage = 25;
    /// A second finger in the frame of a quick sale or salvage would find the next item under it.
    int _lastQuickActionFrame = -1;
};
