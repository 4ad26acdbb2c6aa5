/*
 * Tests the shop: how a hero's stock is generated and renewed, and how buying and quick selling
 * change gold, bag and saves. Stocks are kept per hero in global data, together with the time of
 * the last refresh, so tests of generation reset both before they generate again. The other tests
 * open the window and tap its slots, keys and dialogs, each tap needing a frame to act. Outcomes
 * are read from memory, from the window's texts and grids, and from the save tables.
 */
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/shop/UIShopWindow.h"
#include "ui/kit/UIAdsManager.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UIYesNoPopup.h"

using namespace GameGlobals;

namespace {

class ShopTest : public ItemsTest {
protected:
    UIShopWindow& Open() { return OpenWindow<UIShopWindow>("ui/items/ShopWindow"); }

    // Returns the list inside the global record, not a copy. Clearing CurrentShopItems ends its
    // life, so call this again after a reset instead of holding on to the reference.
    static RecordList<ItemDTO>& StockOf(const std::string& heroID) {
        return RequireRecord(GameGlobalData::CurrentShopItems, &CharacterShopItemsDTO::CharacterID, heroID)->Items;
    }
    static RecordList<ItemDTO>& StockOf(const CharacterDTO& hero) { return StockOf(hero.ID); }

    /// Leaves the catalog with `count` templates that a hero at shop level 8 may be offered, and one that is rare.
    static void KeepCandidates(int count) {
        // Copied out of the catalog by value, because the catalog is cleared a few lines below.
        auto model = *RequireRecord(GameGlobalData::ItemTemplates, &ItemTemplateDTO::Name, "Iron Hatchet");
        model.ItemLevel = 8;
        model.CanDrop = true;
        auto& catalog = GameGlobalData::ItemTemplates;
        catalog.clear();
        for (int i = 0; i < count; ++i)
            catalog.push_back(std::make_shared<ItemTemplateDTO>(model));
        // The rare template comes on top of `count`, so even KeepCandidates(0) leaves one entry,
        // which must never reach a stock.
        model.IsRare = true;
        catalog.push_back(std::make_shared<ItemTemplateDTO>(model));
    }

    // The canvas opened last is at the back, so this is the popup in front, and the answer changes
    // as popups open and close.
    static Node& Top() { return UIGlobalContext::ActiveCanvas.back()->GetNode(); }

    void SetProgress(int area, int level) const {
        Hero.BaseData->UnlockedArea = area;
        Hero.BaseData->UnlockedLevel = level;
    }
};

// Half the candidates, halves to even, at least one and at most fifteen; none when nothing qualifies.
TEST_F(ShopTest, TheStockHoldsHalfTheCandidatesWithinItsLimits) {
    // Area 2 and level 3 make shop level 8, the level that KeepCandidates gives its templates.
    SetProgress(2, 3);
    // Worked through: 9 gives 4.5, which rounds to the even 4; 11 gives 5.5 and so 6; 1 gives 0.5,
    // which rounds to 0 and is raised to 1; 40 gives 20, cut to 15; 0 stays 0.
    for (const auto& [candidates, stocked] :
         std::vector<std::pair<int, int>>{{9, 4}, {11, 6}, {1, 1}, {40, 15}, {0, 0}}) {
        KeepCandidates(candidates);
        // Without this reset the stock of the previous round would still be within its period and
        // would be kept.
        GameGlobalData::CurrentShopItems.clear();
        GameGlobalData::LastShopRefresh = 0;
        UIShopWindow::GenerateShopItems();
        EXPECT_EQ(std::ssize(StockOf(*Hero.BaseData)), stocked) << candidates << " candidates";
        for (const auto& item : StockOf(*Hero.BaseData))
            EXPECT_FALSE(item->IsRare);
    }
}

TEST_F(ShopTest, ItemsComeFromTheFiveLevelsUpToTheHerosCappedAtTwentySix) {
    for (const auto& [area, level, top] : std::vector<std::tuple<int, int, int>>{{2, 3, 8}, {7, 1, 26}, {1, 1, 1}}) {
        SetProgress(area, level);
        GameGlobalData::CurrentShopItems.clear();
        GameGlobalData::LastShopRefresh = 0;
        UIShopWindow::GenerateShopItems();
        // An empty stock would let the loop below pass without checking anything.
        ASSERT_FALSE(StockOf(*Hero.BaseData).empty());
        for (const auto& item : StockOf(*Hero.BaseData)) {
            EXPECT_LE(item->ItemLevel, top);
            // With the line above this allows five levels: 4 to 8 for a top of 8, and 22 to 26 at
            // the cap. For a top of 1 the lower bound falls below zero and only the upper one
            // matters.
            EXPECT_GT(item->ItemLevel, top - 5);
            // Goods on offer belong to nobody and lie nowhere until they are bought.
            EXPECT_TRUE(item->CharacterID.empty());
            EXPECT_EQ(item->ItemLocationID, ItemLocationDictionary::None);
        }
    }
}

// Stocks last the period, the hero who watched an advert gets a new one at once, and the others keep theirs. The first
// stocks are made with the clock at 0, which must not read as "never made".
TEST_F(ShopTest, StocksLastTheirPeriodAndAnAdvertRenewsOnlyThePlayingHeros) {
    const std::string other = CreateHero("Mage", 1, "Other").BaseData->ID;
    // The second hero is the one playing from here on, so the advert below concerns this stock and
    // not the first hero's.
    CurrentCharacterData& hero = CreateHero("Monk", 1, "Shopper");
    UIShopWindow::GenerateShopItems();
    const auto othersStock = StockOf(other).front();
    const auto herosStock = StockOf(*hero.BaseData).front();

    UIShopWindow& window = Open();
    EXPECT_EQ(StockOf(other).front(), othersStock) << "within the period";
    // Raising the event directly stands for an advert watched to its end, with no dialog or
    // waiting time.
    UIAdsManager::Instance->onAdsSuccessfulShopRefresh.Raise();
    Step();
    EXPECT_NE(StockOf(*hero.BaseData).front(), herosStock);
    EXPECT_EQ(StockOf(other).front(), othersStock);
    // The open window must show the new stock too: its first slot has to hold the first item of
    // the sorted list.
    EXPECT_EQ(window.ShopItemGrid->ItemSlots().front()->ItemInSlot, window.ShopItemGrid->SortedItems().front());

    // Puts the last refresh exactly one period back, so the test also fixes the boundary: a stock
    // whose age equals the period is already due.
    GameGlobalData::LastShopRefresh = Time::Now() - UIShopWindow::REFRESH_SECONDS;
    UIShopWindow::GenerateShopItems();
    EXPECT_NE(StockOf(other).front(), othersStock);
}

TEST_F(ShopTest, TheRefreshKeyRenewsTheStockOnlyAfterTheAdvertIsWatchedToItsEnd) {
    UIShopWindow& window = Open();
    const auto before = StockOf(*Hero.BaseData).front();
    Tap(window.GetNode(), "**/Counter/Refresh");
    Step();
    Tap(*Top().Require<UIYesNoPopup>().YesButton);
    // The advert is still running after 5 seconds and has ended after 5 + 11 = 16, so the renewal
    // must fall between the two checks.
    RunFor(5);
    EXPECT_EQ(StockOf(*Hero.BaseData).front(), before) << "while the advert plays";
    RunFor(11);
    EXPECT_NE(StockOf(*Hero.BaseData).front(), before);
    EXPECT_EQ(window.ShopItemGrid->ItemSlots().front()->ItemInSlot, window.ShopItemGrid->SortedItems().front());
}

TEST_F(ShopTest, BuyingWithTheLastCoinOnceForTwoFingersMovesTheItemIntoTheBagAndTheSave) {
    UIShopWindow& window = Open();
    const auto item = window.ShopItemGrid->SortedItems().front();
    // Exactly the price of one item, so a second purchase by the other finger could not be paid
    // for and would show up in the gold or the stock.
    Give(ResourceDictionary::Gold, item->BuyPrice());
    // Taken as a number before the purchase, since the list itself shrinks.
    const std::size_t stock = StockOf(*Hero.BaseData).size();
    Tap(*window.ShopItemGrid->ItemSlots().front());
    Step(2);
    Node& popup = UIGlobalContext::ActiveCanvas.back()->GetNode();
    TapTwice(popup, "Frame/Trade");
    Step();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), "0");
    EXPECT_EQ(Sql("Select ItemLocationID From Item Where ID = '" + item->ID + "'"), "1");
    EXPECT_EQ(StockOf(*Hero.BaseData).size(), stock - 1);
    EXPECT_EQ(window.GoldText->Text, "0 <sprite=0>");
}

TEST_F(ShopTest, AFailedPurchaseNeitherTakesTheGoldNorGivesTheItem) {
    UIShopWindow& window = Open();
    const auto item = window.ShopItemGrid->SortedItems().front();
    Give(ResourceDictionary::Gold, item->BuyPrice());
    // Refuses every new item row, so the purchase fails when the item is saved; the gold must then
    // still be there in full.
    Sql("Create Trigger saves.Refuse Before Insert On Item Begin Select Raise(Fail, 'disk full'); End");
    Tap(*window.ShopItemGrid->ItemSlots().front());
    Step(2);
    {
        // The capture lives only in this block and so counts just the errors of this tap. The
        // failure arrives as one logged error and not as an exception in the test.
        const LogCapture log;
        Tap(Top(), "Frame/Trade");
        EXPECT_EQ(log.Errors.size(), 1u);
    }
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), std::to_string(item->BuyPrice()));
    EXPECT_EQ(Sql("Select Count(*) From Item"), "1") << "only the worn axe";
}

TEST_F(ShopTest, TheQuickSaleSellsAtATapButNotAnEnchantedItem) {
    const auto plain = GiveItem("Iron Knife");
    UIShopWindow& window = Open();
    // Created after the window has opened, so the first sound it hears is that of the toggle.
    SoundLog sounds;
    Tap(window.GetNode(), "**/QuickSell/Toggle");
    EXPECT_TRUE(window.IsQuickSell());
    EXPECT_TRUE(window.CharacterBagItems->IsQuickSale);
    EXPECT_TRUE(window.QuickSellToggleOn->IsShown());

    Tap(*window.CharacterBagItems->ItemSlots().front());
    Step();
    // The hero starts without gold, so the balance equals the price of this one sale.
    EXPECT_EQ(Gold(), plain->SellPrice());
    EXPECT_EQ(window.GoldText->Text, FormatNumber(plain->SellPrice(), "#,0") + " <sprite=0>");
    EXPECT_EQ(Sql("Select Count(*) From Item Where ID = '" + plain->ID + "'"), "0");

    const auto enchanted = GiveItem("Iron Knife");
    enchanted->Enchantment = std::make_shared<ItemEnchantmentDTO>(ItemEnchantmentDTO{enchanted->ID, "", 1, 1, 11});
    // The item was given and enchanted while the window was open, so the grid is refreshed before
    // its slot is tapped.
    window.CharacterBagItems->Refresh();
    Tap(*window.CharacterBagItems->ItemSlots().front());
    Step();
    // The enchanted item is still in the bag, and the last sound below is the refusal.
    EXPECT_EQ(Hero.ItemsBag.size(), 1u);
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("ui/Select", "ui/BuySell", "ui/Deny"));
}

} // namespace
