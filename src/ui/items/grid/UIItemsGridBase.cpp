/*
 * Shows a list of items as pages of reusable cells, with Mode choosing the list, the order, the
 * marks on each cell and what a tap does. The cells are built once on the first frame; after that
 * a redraw sorts a fresh copy of the list and refills them. Taps lead to a popup or to a quick
 * sale or salvage, and both ways end in RedrawAfterChange, which redraws the current page and then
 * tells the listeners.
 */
#include "ui/items/grid/UIItemsGridBase.h"

#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/craft/UICraftDetailsPopup.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIPageButton.h"
#include "ui/kit/UITouchKey.h"

namespace {

using GridModes = UIItemsGridBase::GridModes;
using PopupModes = UIItemDetailsPopup::PopupModes;

// Orders by the type's sort value, then by template, so copies of one item stand together. The
// stable sort keeps equal items in their list order, and they do not swap places between redraws.
void SortByType(RecordList<ItemDTO>& items) {
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
        return std::pair(GameGlobals::ItemSortValue(a->ItemTypeID), a->ItemTemplateID) <
               std::pair(GameGlobals::ItemSortValue(b->ItemTypeID), b->ItemTemplateID);
    });
}

// Sets first, the newest set first.
void SortBySet(RecordList<ItemDTO>& items) {
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
        // Negating the ID turns ascending order round: sets 7, 3 and 0 become -7, -3 and 0, and
        // come out in that order.
        return std::tuple(-a->ItemSetID, GameGlobals::ItemSortValue(a->ItemTypeID), a->ItemTemplateID) <
               std::tuple(-b->ItemSetID, GameGlobals::ItemSortValue(b->ItemTypeID), b->ItemTemplateID);
    });
}

// Maps a grid to the buttons its popup needs. Craft has no case because its taps open another
// popup, so the default stands for the hero's bag.
PopupModes DetailsMode(GridModes mode) {
    switch (mode) {
    case GridModes::BagStash: return PopupModes::BagStash;
    case GridModes::Stash: return PopupModes::Stash;
    case GridModes::BagShop: return PopupModes::BagShop;
    case GridModes::Shop: return PopupModes::Shop;
    default: return PopupModes::BagCharacter;
    }
}

bool IsEnchanted(const ItemDTO& item) {
    return item.EnchantmentLevel() != 0;
}

} // namespace

// Gives a pointer into the shared stock record, not a copy, so the caller must not keep it once
// the stock may change. Null means that no hero is loaded or that no stock is recorded for this
// one.
RecordList<ItemDTO>* UIItemsGridBase::CurrentHeroStock() {
    const auto& hero = GameGlobalData::CurrentCharacter.BaseData;
    if (!hero)
        return nullptr;
    const auto stock = FindRecord(GameGlobalData::CurrentShopItems, &CharacterShopItemsDTO::CharacterID, hero->ID);
    return stock ? &stock->Items : nullptr;
}

void UIItemsGridBase::Describe(Fields& fields) {
    fields("NumberOfColumns", NumberOfColumns);
    fields("NumberOfRows", NumberOfRows);
    fields("Mode", Mode);
    fields("ItemGridContainer", ItemGridContainer);
    fields("ItemSlotPrefab", ItemSlotPrefab);
    fields("PageButtons", PageButtons);
    fields("PageSelectedTextColor", PageSelectedTextColor);
    fields("PageDefaultTextColor", PageDefaultTextColor);
    fields("ItemDetailsPopupPrefab", ItemDetailsPopupPrefab);
    fields("CraftDetailsPopupPrefab", CraftDetailsPopupPrefab);
    fields("ParentCanvas", ParentCanvas);
    fields("IsQuickSale", IsQuickSale);
    fields("IsQuickSalvage", IsQuickSalvage);
    fields("onItemsModified", onItemsModified);
    fields.Handler("Refresh", &UIItemsGridBase::Refresh);
}

void UIItemsGridBase::OnCreate() {
    // Fixed at creation; later changes to rows or columns would not alter the page size.
    _maxItemsOnPage = NumberOfColumns * NumberOfRows;
}

void UIItemsGridBase::OnFirstFrame() {
    _thisCanvas = ParentCanvas ? ParentCanvas.Get() : GetNode().GetComponentInParent<Canvas>();
    // Each key gets its listener here, once. Doing it in Refresh would add another at each redraw,
    // and one tap would then turn the page repeatedly.
    for (UIPageButton* pageButton : PageButtons)
        pageButton->GetNode().Require<UITouchKey>().onActionPressed.AddListener(
            this, [this, pageButton] { PageButtonClicked(*pageButton); });
    // The cells must exist before the page is drawn, since drawing walks over them.
    BuildItemSlotGrid();
    RefreshPageButtonsSelection(_selectedPage);
    ShowItemsGridPage(_selectedPage);
}

void UIItemsGridBase::OnDestroy() {
    onItemsModified.RemoveAllListeners();
}

void UIItemsGridBase::Refresh() {
    // A host may refresh before the cells are built; the first frame draws anyway.
    if (_itemSlots.empty())
        return;
    RefreshPageButtonsSelection(_selectedPage);
    ShowItemsGridPage(_selectedPage);
}

void UIItemsGridBase::BuildItemSlotGrid() {
    // Old cells are destroyed before the list is cleared, so that a second build would not leave
    // them in the container.
    for (UIItemSlot* slot : _itemSlots)
        slot->GetNode().DestroyNow();
    _itemSlots.clear();

    Grid& grid = ItemGridContainer->Require<Grid>();
    grid.Columns = NumberOfColumns;
    // Each cell brings one spacing with it, and the last in a row or column needs none. Four
    // columns of 100 with a spacing of 10 give 4 * 110 - 10 = 430.
    ItemGridContainer->Require<Element>().Size =
        Vec2(NumberOfColumns, NumberOfRows) * (grid.Cell + grid.Spacing) - grid.Spacing;
    for (int i = 0; i < NumberOfColumns * NumberOfRows; ++i) {
        UIItemSlot& slot = ItemSlotPrefab.Instantiate(ItemGridContainer);
        slot.GetNode().SetName(fmt::format("Item{}", i + 1));
        slot.Reset();
        // The reference is to the instantiated cell, not to a loop variable's copy, so it stays
        // good for as long as the cell lives.
        slot.ItemSlotButton->onActionPressed.AddListener(this, [this, &slot] { ItemSlotClicked(slot); });
        _itemSlots.emplace_back(slot);
    }
}

void UIItemsGridBase::RefreshPageButtonsSelection(int pageNumber) {
    for (const UIPageButton* pageButton : PageButtons)
        pageButton->Select(pageButton->PageNumber == pageNumber, PageSelectedTextColor, PageDefaultTextColor);
}

void UIItemsGridBase::PageButtonClicked(UIPageButton& pageButton) {
    UISFXPlayer::Instance->PlaySelect();
    RefreshPageButtonsSelection(pageButton.PageNumber);
    ShowItemsGridPage(pageButton.PageNumber);
}

// Returns a copy of the list, so sorting leaves the bag, stash or stock in its own order. The
// records themselves are shared, and a tapped cell therefore hands on the real item.
RecordList<ItemDTO> UIItemsGridBase::SortedItems() const {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    RecordList<ItemDTO> items;
    switch (Mode) {
    case GridModes::BagCharacter:
    case GridModes::BagStash:
    case GridModes::BagShop: items = hero.ItemsBag; break;
    case GridModes::Stash: items = GameGlobalData::ItemsStash; break;
    case GridModes::Shop:
        // Without a stock the list stays empty, and the shop shows blank cells.
        if (const auto* stock = CurrentHeroStock())
            items = *stock;
        break;
    case GridModes::Craft: items = GameGlobalData::ItemsCraftable; break;
    }
    if (Mode == GridModes::Craft)
        SortBySet(items);
    else
        SortByType(items);
    return items;
}

void UIItemsGridBase::ShowItemsGridPage(int pageNumber) {
    const int gold = GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::Gold);
    const RecordList<ItemDTO> items = SortedItems();
    // Remembered so that redraws after a sale or a closed popup stay on this page.
    _selectedPage = pageNumber;
    if (_maxItemsOnPage < 1)
        return;
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    // Pages count from 1. With 20 cells a page, page 3 starts at index 40.
    const std::size_t first = static_cast<std::size_t>(_maxItemsOnPage) * (pageNumber - 1);
    for (std::size_t i = 0; i < _itemSlots.size(); ++i) {
        UIItemSlot& slot = *_itemSlots[i];
        // Cleared before the bounds test, so cells past the end of the list lose what the last
        // page showed. If the page's last item is sold, the page stays open and blank.
        slot.Reset();
        if (first + i >= items.size())
            continue;
        const auto& item = items[first + i];
        // The same dimming tells two things: that the item cannot be crafted, or that this hero
        // cannot equip it.
        const bool isUsable =
            Mode == GridModes::Craft ? GameGlobalData::CanCraft(item->ItemTemplateID) : hero.CanEquipItem(*item);
        slot.Show(item, isUsable ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE);
        // Craft cells show neither price nor enchantment.
        if (Mode == GridModes::Craft)
            continue;
        if (Mode == GridModes::BagShop)
            slot.ShowPrice(GameGlobals::FormattedNumberText(item->SellPrice()));
        if (Mode == GridModes::Shop) {
            // Having exactly the price is enough: with 500 gold an item at 500 is marked
            // affordable, one at 501 is not.
            const Color& color =
                gold < item->BuyPrice() ? GameGlobals::COLOR_CANNOT_EQUIP : GameGlobals::COLOR_CAN_EQUIP;
            slot.ShowPrice(fmt::format("<color=#{0}>{1}</color>", HexColor(color),
                                       GameGlobals::FormattedNumberText(item->BuyPrice())));
        }
        slot.ShowEnchantment();
    }
}

void UIItemsGridBase::ItemSlotClicked(UIItemSlot& slot) {
    const auto item = slot.ItemInSlot; // The redraw of a quick sale refills the cell.
    if (!item)
        return;
    // Each quick switch counts in just one mode, so a flag left on in another mode changes nothing
    // and the details open.
    if (Mode == GridModes::Craft)
        OpenCraftDetails(*item);
    else if (Mode == GridModes::BagShop && IsQuickSale)
        QuickSell(item);
    else if (Mode == GridModes::BagCharacter && IsQuickSalvage)
        QuickSalvage(item);
    else
        OpenItemDetails(item);
}

void UIItemsGridBase::QuickSell(const std::shared_ptr<ItemDTO>& item) {
    // Allows one quick action a frame. The exchange stores this frame and returns the one before:
    // in frame 120 the first tap gets an older number and goes on, a second gets 120 and stops.
    // Without this, a second tap could hit the item that the redraw has just moved into the cell.
    if (std::exchange(_lastQuickActionFrame, Time::Frame()) == Time::Frame())
        return;
    // Enchanted items are refused here, so that one tap cannot throw away what was paid for them.
    if (IsEnchanted(*item)) {
        UISFXPlayer::Instance->PlayDeny();
        return;
    }
    UISFXPlayer::Instance->PlayBuySell();
    // The gold and the removal of the item belong to one transaction, so they are saved together.
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary::Gold, item->SellPrice());
    GameGlobalData::CurrentCharacter.DropItem(item);
    // The item is still needed after it has left the bag; the pointer held by ItemSlotClicked
    // keeps it alive.
    GameDataManager::Instance->DeleteItem(*item);
    transaction.Commit();
    RedrawAfterChange();
}

void UIItemsGridBase::QuickSalvage(const std::shared_ptr<ItemDTO>& item) {
    // Shares its frame counter with QuickSell, so the limit covers both actions together.
    if (std::exchange(_lastQuickActionFrame, Time::Frame()) == Time::Frame())
        return;
    if (IsEnchanted(*item)) {
        UISFXPlayer::Instance->PlayDeny();
        return;
    }
    SalvageItem(item);
    RedrawAfterChange();
}

// The item and what it yields are one change of both save files.
void UIItemsGridBase::SalvageItem(std::shared_ptr<ItemDTO> item) {
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    GameGlobalData::CurrentCharacter.DropItem(item);
    GameDataManager::Instance->DeleteItem(*item);
    // The yield depends on the template, not on this copy's own numbers.
    UIItemDetailsPopup::GrantSalvage(*GameGlobalData::GetItemTemplate(item->ItemTemplateID));
    transaction.Commit();
    // Played after the commit, so the sound follows a finished salvage.
    UISFXPlayer::Instance->PlaySalvage();
}

// Rewrites the global cost list for one template. It is cleared first, or the rows of the item
// looked at before would be added to the bill.
void UIItemsGridBase::GenerateCurrentCraftResourcesRequired(const ItemTemplateDTO& itemTemplate) {
    auto& cost = GameGlobalData::CurrentCraftResourcesRequired;
    cost.clear();
    for (const auto& row : itemTemplate.ItemCraftTemplate)
        cost.push_back(GameGlobalData::MakeResourceAmount(row->ResourceID, row->Amount));
}

void UIItemsGridBase::OpenCraftDetails(const ItemDTO& item) {
    const auto itemTemplate = GameGlobalData::GetItemTemplate(item.ItemTemplateID);
    // The cost is ready before the popup opens, so the list already belongs to this item when the
    // popup appears.
    GenerateCurrentCraftResourcesRequired(*itemTemplate);
    UICraftDetailsPopup& popup = UIWindow::Open(CraftDetailsPopupPrefab, _thisCanvas);
    popup.ItemTemplate = itemTemplate;
    popup.onPopupClosed.AddListener(this, &UIItemsGridBase::PopupClosed);
}

void UIItemsGridBase::OpenItemDetails(std::shared_ptr<ItemDTO> item) {
    // The listener is attached to the popup just opened, so each popup reports its own closing.
    UIItemDetailsPopup::OpenFor(ItemDetailsPopupPrefab, _thisCanvas, DetailsMode(Mode), std::move(item))
        .onPopupClosed.AddListener(this, &UIItemsGridBase::PopupClosed);
}

// Redraws whatever the popup did, even after a plain close, since the grid is not told whether
// something changed.
void UIItemsGridBase::PopupClosed() {
    RedrawAfterChange();
}

// The grid is redrawn before the event, so listeners run when it already shows the new state.
void UIItemsGridBase::RedrawAfterChange() {
    RefreshPageButtonsSelection(_selectedPage);
    ShowItemsGridPage(_selectedPage);
    onItemsModified.Raise();
}
