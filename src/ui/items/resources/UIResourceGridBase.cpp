/*
 * Shows one of several global resource lists in a reusable block of cells. Refresh empties the
 * cells, adds those that are lacking and fills them from Entries, which picks the list by Mode. In
 * the modes that show a cost, the amount's colour tells whether the account holds enough. A tap on
 * a filled cell is raised to listeners first and then, except among the alchemy recipes, opens the
 * details popup.
 */
#include "ui/items/resources/UIResourceGridBase.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Layout.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/resources/UIResourceDetailsPopup.h"
#include "ui/items/resources/UIResourceSlot.h"
#include "ui/kit/UITouchKey.h"

namespace {

ResourceAmounts SortedByResource(ResourceAmounts amounts) {
    // The list is taken by value, so the global one keeps its own order.
    std::ranges::stable_sort(amounts, {}, &AccountResourceDTO::ResourceID);
    return amounts;
}

ResourceAmounts AlchemyOutcomes() {
    ResourceAmounts outcomes;
    for (const auto& recipe : GameGlobalData::AlchemyTemplates) {
        // Recipes with the same outcome share one entry, which keeps the amount of the first.
        // Outcomes A x1, B x2 and A x5 become A x1 and B x2, in the order of the recipes.
        if (!FindRecord(outcomes, &AccountResourceDTO::ResourceID, recipe->OutcomeResourceID))
            outcomes.push_back(GameGlobalData::MakeResourceAmount(recipe->OutcomeResourceID, recipe->OutcomeAmount));
    }
    return outcomes;
}

} // namespace

void UIResourceGridBase::Describe(Fields& fields) {
    fields("Mode", Mode);
    fields("NumberOfColumns", NumberOfColumns);
    fields("NumberOfRows", NumberOfRows);
    fields("ResourceGridContainer", ResourceGridContainer);
    fields("ResourceSlotPrefab", ResourceSlotPrefab);
    fields("ResourceDetailsPopupPrefab", ResourceDetailsPopupPrefab);
    fields("ParentCanvas", ParentCanvas);
}

void UIResourceGridBase::Refresh() {
    BuildResourceSlotGrid();
    PopulateResourceSlotGrid();
}

// The cells are made once and then emptied, so that the gamepad cursor can stay on one across a refresh.
void UIResourceGridBase::BuildResourceSlotGrid() {
    Grid& grid = ResourceGridContainer->Require<Grid>();
    grid.Columns = NumberOfColumns;
    // The spacing after the last cell is left out: five by three cells of 80 with a spacing of 4
    // measure 416 by 248.
    ResourceGridContainer->Require<Element>().Size =
        Vec2(NumberOfColumns, NumberOfRows) * (grid.Cell + grid.Spacing) - grid.Spacing;

    for (UIResourceSlot* slot : _resourceSlots)
        slot->Reset();
    // Only the shortfall is made, so a later refresh adds neither cells nor second listeners.
    while (std::ssize(_resourceSlots) < NumberOfColumns * NumberOfRows) {
        UIResourceSlot& slot = ResourceSlotPrefab.Instantiate(ResourceGridContainer);
        _resourceSlots.emplace_back(slot);
        slot.GetNode().SetName(fmt::format("Resource{}", _resourceSlots.size()));
        slot.ResourceSlotButton->onActionPressed.AddListener(this, [this, &slot] { ResourceSlotClicked(slot); });
    }
}

void UIResourceGridBase::PopulateResourceSlotGrid() {
    const ResourceAmounts entries = Entries();
    // Cells past the last entry stay empty from the reset, and entries past the last cell are not
    // shown: 20 entries in 15 cells show the first 15.
    for (std::size_t i = 0; i < std::min(entries.size(), _resourceSlots.size()); ++i) {
        // In a cost mode the entry's amount is the price. Holding 7 of 10 is lacking, while
        // holding exactly 10 is not.
        const bool isLacking =
            ShowsCosts() && GameGlobalData::GetResourceAmount(entries[i]->ResourceID) < entries[i]->Amount;
        _resourceSlots[i]->Show(entries[i], isLacking ? GameGlobals::COLOR_CANNOT_EQUIP : GameGlobals::COLOR_CAN_EQUIP);
    }
}

void UIResourceGridBase::ResourceSlotClicked(UIResourceSlot& slot) {
    const auto resource = slot.ResourceInSlot; // A listener may refresh the grid.
    if (!resource)
        return;
    onResourceSlotClicked.Raise(slot);
    // Here a tap is left to the listeners alone, with no popup in the way.
    if (Mode == Modes::AlchemyTemplates)
        return;
    Canvas* parent = ParentCanvas ? ParentCanvas.Get() : GetNode().GetComponentInParent<Canvas>();
    UIResourceDetailsPopup& popup = UIWindow::Open(ResourceDetailsPopupPrefab, parent);
    popup.Mode = UIResourceDetailsPopup::PopupModes::Account;
    popup.Resource = resource;
}

ResourceAmounts UIResourceGridBase::Entries() const {
    switch (Mode) {
    case Modes::Account: return SortedByResource(GameGlobalData::AccountResourceComplete);
    case Modes::Craft: return SortedByResource(GameGlobalData::CurrentCraftResourcesRequired);
    case Modes::Salvage: return SortedByResource(GameGlobalData::CurrentSalvageResources);
    case Modes::ArenaReward: return SortedByResource(AdventureProgressManager::ArenaReward);
    case Modes::Enchant: return SortedByResource(GameGlobalData::CurrentEnchantResourcesRequired);
    case Modes::QuestReward: return SortedByResource(GameGlobalData::CurrentQuestReward);
    case Modes::AlchemyTemplates: return AlchemyOutcomes();
    case Modes::AlchemyRequired: return SortedByResource(GameGlobalData::CurrentAlchemyResourcesRequired);
    default: return {};
    }
}

bool UIResourceGridBase::ShowsCosts() const {
    // Salvage and the rewards are gains, so they are not compared with what the account holds.
    return Mode == Modes::Craft || Mode == Modes::Enchant || Mode == Modes::AlchemyRequired;
}
