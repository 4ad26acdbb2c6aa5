/*
 * Shows a loot container's contents in a fixed block of cells and moves them to the hero. Refresh
 * destroys the cells, builds them anew in the container's order and then fills them, so the
 * container is the one source of what is shown. A tap on a cell opens a details popup, whose
 * closing leads back to Refresh. Taking all runs inside a transaction and puts the container's
 * lists back if anything throws. Each way of emptying the container ends in CloseButtonClicked,
 * which advances the supplies quest where it applies and destroys the container.
 */
#include "ui/items/loot/UILootContainerPopup.h"

#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "props/LootContainer.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/resources/UIResourceDetailsPopup.h"
#include "ui/items/resources/UIResourceSlot.h"
#include "ui/kit/RetryOnFailure.h"
#include "ui/kit/UITouchKey.h"

namespace {

// The capacity is divided by this in whole numbers, so it has to divide evenly or the last cells
// fall outside the computed size. Ten places give two rows.
constexpr int PLACES_IN_A_ROW = 5;

} // namespace

void UILootContainerPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("ItemGridContainer", ItemGridContainer);
    fields("ItemSlotPrefab", ItemSlotPrefab);
    fields("ResourceSlotPrefab", ResourceSlotPrefab);
    fields("EmptySlotPrefab", EmptySlotPrefab);
    fields("ItemDetailsPopupPrefab", ItemDetailsPopupPrefab);
    fields("ResourceDetailsPopupPrefab", ResourceDetailsPopupPrefab);
    fields("TakeAllButtonImage", TakeAllButtonImage);
    fields("TakeAllButtonText", TakeAllButtonText);
    fields("onPopupClosed", onPopupClosed);
    fields.Handler("TakeAllButtonClicked", &UILootContainerPopup::TakeAllButtonClicked);
    fields.Handler("CloseButtonClicked", &UILootContainerPopup::CloseButtonClicked);
}

void UILootContainerPopup::OnFirstFrame() {
    // Asked at opening only: a container that is emptied later closes the window, so the text has
    // no need to change then.
    if (IsContainerEmpty())
        TakeAllButtonText->Text = "Nothing";
    Refresh();
    UIWindow::OnFirstFrame();
}

bool UILootContainerPopup::IsContainerEmpty() const {
    return SourceLootContainer->Items.empty() && SourceLootContainer->Resources.empty();
}

void UILootContainerPopup::Refresh() {
    BuildSlotGrid();
    PopulateSlotGrid();
}

// Items first, then resources, then placeholders, row by row.
void UILootContainerPopup::BuildSlotGrid() {
    // The old cells go at once, before new ones join the same parent, so that the Grid does not
    // lay out both sets together.
    for (UIItemSlot* slot : _itemSlots)
        slot->GetNode().DestroyNow();
    for (UIResourceSlot* slot : _resourceSlots)
        slot->GetNode().DestroyNow();
    for (Node* place : _emptySlots)
        place->DestroyNow();
    _itemSlots.clear();
    _resourceSlots.clear();
    _emptySlots.clear();

    Grid& grid = ItemGridContainer->Require<Grid>();
    grid.Columns = PLACES_IN_A_ROW;
    const int rows = GameGlobals::LOOT_CONTAINER_MAX_CAPACITY / PLACES_IN_A_ROW;
    // Every cell brings one spacing with it, and the one after the last cell is taken off again.
    // With cells of 100 and a spacing of 10, five columns measure 5 * 110 - 10 = 540 and two rows
    // 210.
    ItemGridContainer->Require<Element>().Size =
        Vec2(PLACES_IN_A_ROW, rows) * (grid.Cell + grid.Spacing) - grid.Spacing;

    const LootContainer& container = *SourceLootContainer;
    for (int i = 0; i < GameGlobals::LOOT_CONTAINER_MAX_CAPACITY; ++i) {
        // The number of cells made so far tells which entry comes next. With three items and two
        // resources, passes 0 to 2 make item cells, 3 and 4 resource cells, and the rest
        // placeholders. Entries beyond the capacity get no cell.
        if (_itemSlots.size() < container.Items.size()) {
            UIItemSlot& slot = ItemSlotPrefab.Instantiate(ItemGridContainer);
            slot.Reset();
            slot.ItemSlotButton->onActionPressed.AddListener(this, [this, &slot] { ItemSlotClicked(slot); });
            _itemSlots.emplace_back(slot);
            slot.GetNode().SetName(fmt::format("Item{}", _itemSlots.size()));
        } else if (_resourceSlots.size() < container.Resources.size()) {
            UIResourceSlot& slot = ResourceSlotPrefab.Instantiate(ItemGridContainer);
            slot.Reset();
            slot.ResourceSlotButton->onActionPressed.AddListener(this, [this, &slot] { ResourceSlotClicked(slot); });
            _resourceSlots.emplace_back(slot);
            slot.GetNode().SetName(fmt::format("Resource{}", _resourceSlots.size()));
        } else {
            Node& place = EmptySlotPrefab.Instantiate(ItemGridContainer);
            _emptySlots.emplace_back(place);
            place.SetName(fmt::format("Empty{}", _emptySlots.size()));
        }
    }
}

void UILootContainerPopup::PopulateSlotGrid() {
    const LootContainer& container = *SourceLootContainer;
    // Cell i belongs to entry i only because BuildSlotGrid has just made the cells from the same
    // lists. The container must not change between the two calls.
    for (std::size_t i = 0; i < _itemSlots.size(); ++i)
        _itemSlots[i]->Show(container.Items[i], GameGlobals::COLOR_ACTIVE);
    for (std::size_t i = 0; i < _resourceSlots.size(); ++i)
        _resourceSlots[i]->Show(container.Resources[i], GameGlobals::COLOR_CAN_EQUIP);

    // The bag cannot shrink while this window is open, so nothing tints the key back.
    _canTakeAll = !container.Resources.empty() || !GameGlobalData::CurrentCharacter.IsBagFull();
    // Resources need no place in the bag, so a single one keeps the key live even when the bag is
    // full.
    if (!_canTakeAll) {
        TakeAllButtonImage->Tint = GameGlobals::COLOR_INACTIVE;
        TakeAllButtonText->Tint = GameGlobals::COLOR_INACTIVE;
    }
}

void UILootContainerPopup::ItemSlotClicked(UIItemSlot& slot) {
    if (!slot.ItemInSlot)
        return;
    UIItemDetailsPopup::OpenFor(ItemDetailsPopupPrefab, ThisCanvas(), UIItemDetailsPopup::PopupModes::Loot,
                                slot.ItemInSlot, SourceLootContainer.Get())
        .onPopupClosed.AddListener(this, &UILootContainerPopup::ItemResourceDetailsClosed);
}

void UILootContainerPopup::ResourceSlotClicked(UIResourceSlot& slot) {
    if (!slot.ResourceInSlot)
        return;
    UIResourceDetailsPopup& popup = UIWindow::Open(ResourceDetailsPopupPrefab, ThisCanvas());
    popup.onPopupClosed.AddListener(this, &UILootContainerPopup::ItemResourceDetailsClosed);
    // The popup reads these fields at its first frame, so they have to be set here, straight after
    // opening.
    popup.Mode = UIResourceDetailsPopup::PopupModes::Loot;
    popup.Resource = slot.ResourceInSlot;
    popup.SourceLootContainer = SourceLootContainer;
}

void UILootContainerPopup::ItemResourceDetailsClosed() {
    // The popup does not say whether anything was taken, so the grid is rebuilt from the container
    // either way.
    Refresh();
    if (IsContainerEmpty())
        CloseButtonClicked(true);
}

// The resources, and the items that fit in the bag, are one change of both save files.
void UILootContainerPopup::TakeAllButtonClicked() {
    // The flag goes up with the first press, so a second one during the work cannot add the same
    // resources again.
    if (!_canTakeAll || std::exchange(_hasTakenAll, true))
        return;
    const RetryOnFailure retry(_hasTakenAll);
    UISFXPlayer::Instance->PlayEquip();
    LootContainer& container = *SourceLootContainer;
    // A save that fails takes the hero's side back; the container must not lose what it held either.
    const RecordList<ItemDTO> itemsBefore = container.Items;
    const ResourceAmounts resourcesBefore = container.Resources;
    try {
        // Everything that can throw lies between here and Commit, so a failure reaches the catch
        // before the commit has completed.
        Transaction transaction = GameDataManager::Instance->BeginTransaction();
        for (const auto& resource : container.Resources)
            AccountResourceManager::ModifyAccountResourceByAmount(resource->ResourceID, resource->Amount);
        container.Resources.clear();
        TakeItems();
        transaction.Commit();
    } catch (...) {
        container.Items = itemsBefore;
        container.Resources = resourcesBefore;
        throw;
    }
    Refresh();
    // Items left over mean that the bag is full, and Refresh has then greyed the key. The window
    // closes without its sound because the equip sound has already been played.
    if (IsContainerEmpty())
        CloseButtonClicked(false);
    else
        _hasTakenAll = false;
}

void UILootContainerPopup::TakeItems() {
    LootContainer& container = *SourceLootContainer;
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    std::size_t taken = 0;
    // The bag is asked again before each item, since each one added may fill it. With four items
    // and room for two, taken ends at 2, and the last two stay in the container in their order.
    // Erasing after the loop keeps the indexes valid while it runs.
    for (; taken < container.Items.size() && !hero.IsBagFull(); ++taken)
        UIItemDetailsPopup::AddItemToBag(container.Items[taken]);
    container.Items.erase(container.Items.begin(), container.Items.begin() + static_cast<std::ptrdiff_t>(taken));
}

void UILootContainerPopup::CloseButtonClicked(bool playCloseSound) {
    if (std::exchange(_isClosing, true))
        return;
    if (playCloseSound)
        UISFXPlayer::Instance->PlayClosePopup();
    // This has to be settled before the container is destroyed, as both the emptiness and the kind
    // of container are read from it. A container with something left in it stays in the world and
    // does not advance the quest.
    if (IsContainerEmpty()) {
        CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
        const auto& quest = hero.CurrentQuestData;
        if (SourceLootContainer->IsEnvironmentContainer && quest &&
            quest->QuestID == GameGlobals::QuestDictionary::SearchForSupplies && quest->InProgress)
            hero.QuestProgress(1);
        SourceLootContainer->GetNode().Destroy();
    }
    Close(onPopupClosed);
}
