/*
 * Tests the item grid as the bag, shop and craft screens use it: its order, its pages of 25 cells,
 * quick sale and the prices on the cells. The items come from the hero's bag, the shop stock or
 * the list of recipes, all of it shared state, so a test fills these before it spawns a grid in
 * the matching mode. Shown turns the visible cells into a list of IDs, which can then be held
 * against SortedItems.
 */
#include "data/AccountResourceManager.h"
#include "support/SoundLog.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/grid/UIPageButton.h"

namespace {

using namespace GameGlobals;
using Grid = UIItemsGridBase;
using testing::ElementsAre;

class ItemGridTest : public ItemsTest {
protected:
    // `extra` is pasted into the braces right after the mode, so it has to begin with a comma:
    // BagShop with ", IsQuickSale: true" gives "Grid: {extends: ui/items/ItemGrid, Mode: BagShop,
    // IsQuickSale: true}".
    Grid& SpawnGrid(Grid::GridModes mode, std::string_view extra = "") {
        Node& screen =
            SpawnCanvas(fmt::format("Grid: {{extends: ui/items/ItemGrid, Mode: {}{}}}", ModeName(mode), extra));
        Step();
        return screen.Find("Grid")->Require<Grid>();
    }

    static std::string ModeName(Grid::GridModes mode) {
        // Indexed by the value of the mode, so the names must stand in the order of the enum, and
        // a new mode needs its name here too.
        constexpr const char* NAMES[] = {"BagCharacter", "BagStash", "Stash", "BagShop", "Shop", "Craft"};
        return NAMES[static_cast<int>(mode)];
    }

    // Gives one entry for each cell, with an empty text for an empty cell, so an index in the
    // result is also the index of the cell.
    static std::vector<std::string> Shown(const Grid& grid) {
        std::vector<std::string> ids;
        for (const UIItemSlot* slot : grid.ItemSlots())
            ids.push_back(slot->ItemInSlot ? slot->ItemInSlot->ID : "");
        return ids;
    }
};

} // namespace

TEST_F(ItemGridTest, PagesShowTheSortedBagTwentyFiveAtATime) {
    GiveAssortedItems(30);
    Grid& grid = SpawnGrid(Grid::GridModes::BagCharacter);
    const RecordList<ItemDTO> sorted = grid.SortedItems();
    ASSERT_EQ(sorted.size(), 30u);
    // Neighbours may be equal, since several items can share a type.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(ItemSortValue(sorted[i - 1]->ItemTypeID), ItemSortValue(sorted[i]->ItemTypeID));

    std::vector<std::string> page = Shown(grid);
    EXPECT_EQ(page.front(), sorted[0]->ID);
    EXPECT_EQ(page.back(), sorted[24]->ID);

    // The buttons are counted from 0 but SelectedPage from 1, so button 1 is page 2.
    Tap(*grid.PageButtons[1]);
    Step();
    page = Shown(grid);
    EXPECT_EQ(grid.SelectedPage(), 2);
    // Thirty items leave five for this page: cell 4 holds number 25 + 4 = 29, the last one, and
    // the other 20 cells are empty.
    EXPECT_EQ(page[4], sorted[29]->ID);
    EXPECT_EQ(std::count(page.begin(), page.end(), ""), 20);
    EXPECT_TRUE(grid.PageButtons[1]->SelectionImage->GetNode().IsActive());
    EXPECT_FALSE(grid.PageButtons[0]->SelectionImage->GetNode().IsActive());

    // A page with no items can still be chosen and shows 25 empty cells.
    Tap(*grid.PageButtons[2]);
    Step();
    page = Shown(grid);
    EXPECT_EQ(std::count(page.begin(), page.end(), ""), 25);
}

TEST_F(ItemGridTest, QuickSaleSellsOneItemPerTapAndRefusesEnchantedOnes) {
    // One item more than a page holds, so page 2 has a single item and selling it empties the
    // page.
    GiveAssortedItems(26);
    Grid& grid = SpawnGrid(Grid::GridModes::BagShop, ", IsQuickSale: true");
    Tap(*grid.PageButtons[1]);
    Step();
    const auto last = grid.ItemSlots()[0]->ItemInSlot;
    ASSERT_TRUE(last);
    EXPECT_EQ(grid.ItemSlots()[0]->ItemPriceText->Text, FormattedNumberText(last->SellPrice()));

    int modified = 0;
    grid.onItemsModified.AddListener(&grid, [&] { ++modified; });
    // Both fingers land before the grid gets a Step to redraw. Only the first may sell, so 25
    // items remain and the listener is called once.
    Tap(*grid.ItemSlots()[0], 0);
    Tap(*grid.ItemSlots()[0], 1);
    Step(2);
    EXPECT_EQ(Hero.ItemsBag.size(), 25u);
    EXPECT_EQ(Gold(), last->SellPrice());
    EXPECT_EQ(modified, 1);
    // The grid stays on the page although nothing is left on it.
    EXPECT_EQ(grid.SelectedPage(), 2);
    EXPECT_THAT(Shown(grid), testing::Each(""));

    const auto first = grid.SortedItems()[0];
    // The enchantment is set in memory only; the tap on the page button below redraws the cells
    // and brings up its "+1".
    first->Enchantment = std::make_shared<ItemEnchantmentDTO>(ItemEnchantmentDTO{first->ID, first->CharacterID, 1});
    SoundLog sounds;
    Tap(*grid.PageButtons[0]);
    Step();
    EXPECT_EQ(grid.ItemSlots()[0]->ItemEnchantmentText->Text, "+1");
    Tap(*grid.ItemSlots()[0]);
    Step();
    EXPECT_EQ(Hero.ItemsBag.size(), 25u);
    // The first sound belongs to the page button, the second to the refused sale.
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/Select", "ui/Deny"));
}

TEST_F(ItemGridTest, TheShopShowsOnlyThisHerosStockWithPricesItCannotPayInRed) {
    const auto own = GameGlobalData::GenerateItem(*GameGlobalData::ItemTemplates.at(3));
    const auto other = GameGlobalData::GenerateItem(*GameGlobalData::ItemTemplates.at(4));
    // The other hero's stock comes first, so a grid that took the first entry would show the wrong
    // item.
    GameGlobalData::CurrentShopItems = {
        std::make_shared<CharacterShopItemsDTO>(CharacterShopItemsDTO{"someone else", {other}}),
        std::make_shared<CharacterShopItemsDTO>(CharacterShopItemsDTO{Hero.BaseData->ID, {own}}),
    };
    // One gold short of the price, so the cell must show it in red.
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, own->BuyPrice() - 1);
    Grid& grid = SpawnGrid(Grid::GridModes::Shop);
    EXPECT_THAT(Shown(grid)[0], own->ID);
    EXPECT_EQ(Shown(grid)[1], "");
    EXPECT_EQ(grid.ItemSlots()[0]->ItemPriceText->Text,
              fmt::format("<color=#{}>{}</color>", HexColor(COLOR_CANNOT_EQUIP), FormattedNumberText(own->BuyPrice())));
    // Too weak for it, yet it opens.
    EXPECT_EQ(grid.ItemSlots()[0]->ItemImage->Tint, Hero.CanEquipItem(*own) ? COLOR_ACTIVE : COLOR_INACTIVE);
    Tap(*grid.ItemSlots()[0]);
    Step();
    // Neither the price nor the hero's strength keeps the popup from opening. The size is asserted
    // because the next line reads the first element.
    ASSERT_EQ(Scene::FindAll<UIItemDetailsPopup>().size(), 1u);
    EXPECT_EQ(Scene::FindAll<UIItemDetailsPopup>()[0]->Mode, UIItemDetailsPopup::PopupModes::Shop);
}

TEST_F(ItemGridTest, RecipesListNewerSetsFirstAndKeepTheOrderOfEqualOnes) {
    // Makes an item from the first template of the set; at(0) throws if the catalog has none.
    const auto ofSet = [](int set) {
        return GameGlobalData::GenerateItem(
            *FilterRecords(GameGlobalData::ItemTemplates, &ItemTemplateDTO::ItemSetID, set).at(0));
    };
    const auto plain = ofSet(0);
    // The copy equals the original in every field, ID included, so only the pointers tell the two
    // apart in the checks of their order.
    const auto twin = std::make_shared<ItemDTO>(*plain);
    GameGlobalData::ItemsCraftable = {plain, ofSet(1), twin, ofSet(3)};
    const RecordList<ItemDTO> sorted = SpawnGrid(Grid::GridModes::Craft).SortedItems();
    std::vector<int> sets;
    for (const auto& item : sorted)
        sets.push_back(item->ItemSetID);
    // The input has the sets 0, 1, 0, 3. Higher numbers come first, and the two of set 0 keep
    // their places relative to each other, which takes a stable sort.
    EXPECT_THAT(sets, ElementsAre(3, 1, 0, 0));
    EXPECT_EQ(sorted[2], plain);
    EXPECT_EQ(sorted[3], twin);
}
