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
    Grid& SpawnGrid(Grid::GridModes mode, std::string_view extra = "") {
        Node& screen =
            SpawnCanvas(fmt::format("Grid: {{extends: ui/items/ItemGrid, Mode: {}{}}}", ModeName(mode), extra));
        Step();
        return screen.Find("Grid")->Require<Grid>();
    }

    static std::string ModeName(Grid::GridModes mode) {
        constexpr const char* NAMES[] = {"BagCharacter", "BagStash", "Stash", "BagShop", "Shop", "Craft"};
        return NAMES[static_cast<int>(mode)];
    }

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
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(ItemSortValue(sorted[i - 1]->ItemTypeID), ItemSortValue(sorted[i]->ItemTypeID));

    std::vector<std::string> page = Shown(grid);
    EXPECT_EQ(page.front(), sorted[0]->ID);
    EXPECT_EQ(page.back(), sorted[24]->ID);

    Tap(*grid.PageButtons[1]);
    Step();
    page = Shown(grid);
    EXPECT_EQ(grid.SelectedPage(), 2);
    EXPECT_EQ(page[4], sorted[29]->ID);
    EXPECT_EQ(std::count(page.begin(), page.end(), ""), 20);
    EXPECT_TRUE(grid.PageButtons[1]->SelectionImage->GetNode().IsActive());
    EXPECT_FALSE(grid.PageButtons[0]->SelectionImage->GetNode().IsActive());

    Tap(*grid.PageButtons[2]);
    Step();
    page = Shown(grid);
    EXPECT_EQ(std::count(page.begin(), page.end(), ""), 25);
}
