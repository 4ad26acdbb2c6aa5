/*
 * Tests the item details popup as it equips, buys, sells and salvages, with results read back from
 * the save database as well as from the hero, the shop or the chest in memory. The mode given to
 * Open stands for the screen the item was tapped on, and it decides what the keys do and whether
 * they are on. Ordinary tests tap the keys, while the tests of failing writes call the click
 * methods directly so that the SqlError reaches EXPECT_THROW. Those tests plant a trigger or cut
 * the writes off, then expect the saves to hold none of the action.
 */
#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/storage/Database.h"
#include "playtest/Onlooker.h"
#include "props/LootContainer.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/details/UISalvagePopup.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"

namespace {

using namespace GameGlobals;
using Mode = UIItemDetailsPopup::PopupModes;
using Slot = EquipmentSlotDictionary;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ItemDetailsTest : public ItemsTest {
protected:
    ItemDetailsTest() {
        // Strong and seasoned enough for anything of the catalog.
        CharacterDTO& hero = *Hero.BaseData;
        hero.Level = 60;
        hero.Strength = hero.Agility = hero.Intelligence = hero.Vitality = 999;
        // The base values were changed in place, so the numbers derived from them have to be
        // worked out again before a popup asks what the hero can wear.
        Hero.RefreshStats();
    }

    UIItemDetailsPopup& Open(Mode mode, std::shared_ptr<ItemDTO> item, LootContainer* loot = nullptr) {
        UIItemDetailsPopup& popup = UIItemDetailsPopup::OpenFor(
            Template<UIItemDetailsPopup>("ui/items/ItemDetailsPopup"), _canvas, mode, std::move(item), loot);
        // Gives the new popup a frame to fill its texts and keys before a test reads them.
        Step();
        return popup;
    }

    static std::shared_ptr<ItemDTO> Wear(const std::string& name) {
        return GiveItem(name, ItemLocationDictionary::Equipment);
    }

    static std::string Where(const ItemDTO& item) {
        // Gives location and slot as one text: "2/7" is worn in slot 7, "1/0" lies in the bag. An
        // item in the bag has no slot, and without ifnull the null would turn the whole joined
        // text into null.
        return Sql("Select ItemLocationID || '/' || ifnull(EquipmentSlotID, 0) From Item Where ID = '" + item.ID + "'");
    }

    /// A trigger in the file that holds the table, which is the main save unless it is the extra one.
    static void FailOn(const std::string& when, const std::string& file = "saves.") {
        // The prefix carries its own dot, and an empty one puts the trigger in the main database.
        // Each trigger is named Refuse, so one has to be dropped before the next is made in the
        // same file. As Raise(Fail) keeps earlier writes, a rollback must come from the code under
        // test.
        Sql("Create Trigger " + file + "Refuse " + when + " Begin Select Raise(Fail, 'refused'); End");
    }

    static void Enchant(ItemDTO& item, int levels) {
        // The record is built before the damage is raised, because it reads the old number as its
        // base. With damage 50 and two levels it holds 50 and 70, and the item then goes to 70 as
        // well.
        item.Enchantment = std::make_shared<ItemEnchantmentDTO>(
            ItemEnchantmentDTO{item.ID, item.CharacterID, levels, item.Damage, item.Damage + 10 * levels});
        item.Damage += 10 * levels;
        GameDataManager::Instance->EnchantItem(item, true);
    }

    std::shared_ptr<ItemDTO> _axe = Hero.ItemsEquipped.at(0);
    Canvas* _canvas = SpawnCanvas("").GetComponent<Canvas>();
};

} // namespace

TEST_F(ItemDetailsTest, EquippingFindsTheSlotAndPutsWhatItPushesOutBackInTheBag) {
    const auto firstRing = GiveItem("Amber Band");
    UIItemDetailsPopup* popup = &Open(Mode::BagCharacter, firstRing);
    // Both ring slots are free, so the first ring gets Ring1. With that one taken, the second ring
    // below is offered Ring2 and has nothing to replace.
    EXPECT_EQ(popup->TargetSlot(), Slot::Ring1);
    EXPECT_EQ(popup->EquipButtonText->Text, "Equip");
    Tap(*popup->EquipButton);
    Step();
    EXPECT_EQ(Where(*firstRing), "2/7");

    const auto secondRing = GiveItem("Amber Band");
    popup = &Open(Mode::BagCharacter, secondRing);
    EXPECT_EQ(popup->TargetSlot(), Slot::Ring2);
    EXPECT_EQ(popup->ItemToReplace(), nullptr);
    popup->CloseButtonClicked(true);
    Step();

    // A two-hander pushes out the weapon and the shield.
    const auto shield = Wear("Bronze Buckler");
    const auto claymore = GiveItem("Bronze Claymore");
    Tap(*Open(Mode::BagCharacter, claymore).EquipButton);
    Step();
    // Slot 9 is the weapon's and 10 the shield's. A two-hander is stored in 9 alone, though it
    // keeps 10 empty.
    EXPECT_EQ(Where(*claymore), "2/9");
    EXPECT_EQ(Where(*_axe), "1/0");
    EXPECT_EQ(Where(*shield), "1/0");

    // A shield pushes out the two-hander.
    Tap(*Open(Mode::BagCharacter, shield).EquipButton);
    Step();
    EXPECT_EQ(Where(*shield), "2/10");
    EXPECT_EQ(Where(*claymore), "1/0");
    EXPECT_THAT(Hero.ItemsEquipped, testing::Contains(shield));
}

TEST_F(ItemDetailsTest, TheMainKeyIsRefusedWhereTheRulesSaySo) {
    Wear("Bronze Buckler");
    const auto claymore = GiveItem("Bronze Claymore");
    // Fills the bag to its limit. Wearing the claymore would free one place but send two items
    // back, the axe and the shield.
    GiveAssortedItems(MAX_BAG_ITEMS - std::ssize(Hero.ItemsBag));
    auto potion = std::make_shared<ItemDTO>(*claymore);
    potion->ItemTypeID = ItemTypesDictionary::Potion;

    // With the bag full, the worn axe cannot come off and nothing can be taken out of the stash.
    // Moving an item to the stash or onto a free finger needs no place in the bag, so those two
    // stay allowed.
    const std::tuple<Mode, std::shared_ptr<ItemDTO>, bool> cases[] = {
        {Mode::BagCharacter, claymore, false}, // the bag cannot take both the weapon and the shield
        {Mode::BagCharacter, potion, false},   // no slot takes it
        {Mode::Equipment, _axe, false},        {Mode::Stash, claymore, false},
        {Mode::BagStash, claymore, true},      {Mode::BagCharacter, GiveItem("Amber Band"), true},
    };
    for (const auto& [mode, item, isAllowed] : cases) {
        UIItemDetailsPopup& popup = Open(mode, item);
        EXPECT_EQ(popup.CanEquipRemove(), isAllowed) << static_cast<int>(mode) << " " << item->Name;
        EXPECT_EQ(popup.EquipButtonImage->Tint == COLOR_INACTIVE, !isAllowed);
        const std::size_t worn = Hero.ItemsEquipped.size();
        if (!isAllowed) {
            // The tint only shows the refusal; the tap proves that the key obeys it.
            Tap(*popup.EquipButton);
            Step();
            EXPECT_EQ(Hero.ItemsEquipped.size(), worn);
        }
        popup.CloseButtonClicked(false);
        Step();
    }
}

TEST_F(ItemDetailsTest, BuyingTakesTheExactPriceAndIsRefusedWithoutIt) {
    auto& stock = GameGlobalData::CurrentShopItems;
    stock.push_back(std::make_shared<CharacterShopItemsDTO>(CharacterShopItemsDTO{Hero.BaseData->ID, {}}));
    const auto sword = GameGlobalData::GenerateItem(*GameGlobalData::ItemTemplates.at(0));
    stock[0]->Items.push_back(sword);

    // One gold short of the price, which is the nearest amount that must be refused. The single
    // gold added later makes the balance equal to the price, so buying has to leave exactly 0.
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, sword->BuyPrice() - 1);
    UIItemDetailsPopup* popup = &Open(Mode::Shop, sword);
    EXPECT_FALSE(popup->CanBuy());
    EXPECT_THAT(popup->BuySellButtonPriceText->Text, HasSubstr(HexColor(COLOR_CANNOT_EQUIP)));
    // Goods in the shop are not the hero's yet and cannot be equipped from there.
    EXPECT_FALSE(popup->EquipButton->IsActive());
    popup->CloseButtonClicked(false);
    Step();

    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 1);
    popup = &Open(Mode::Shop, sword);
    EXPECT_EQ(popup->BuySellButtonText->Text, "Buy");
    Tap(*popup->BuySellButton);
    Step();
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(stock[0]->Items, IsEmpty());
    EXPECT_EQ(Where(*sword), "1/0");
}

TEST_F(ItemDetailsTest, TwoFingersOnTheSellKeySellOnce) {
    const auto item = GiveItem("Amber Band");
    // Enchanted, so that the sale has a second row to remove besides the item's own.
    Enchant(*item, 2);
    UIItemDetailsPopup& popup = Open(Mode::BagShop, item);
    EXPECT_EQ(popup.BuySellButtonText->Text, "Sell");
    // Two fingers and a direct call make three tries before any Step, so the popup must refuse the
    // later ones by itself and not count on being closed by then.
    Tap(*popup.BuySellButton, 0);
    Tap(*popup.BuySellButton, 1);
    popup.BuySellButtonClicked();
    Step(2);
    EXPECT_EQ(Gold(), item->SellPrice());
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), std::to_string(item->SellPrice()));
    // The two counts are joined as text, so "00" means no item row and no enchantment row.
    EXPECT_EQ(Sql("Select count(*) From Item Where ID = '" + item->ID + "'") +
                  Sql("Select count(*) From ItemEnchantment"),
              "00");
}

// Each of these fails its last write: the save files must hold none of the action.
TEST_F(ItemDetailsTest, AnActionWhoseLastWriteFailsLeavesTheSavesAsTheyWere) {
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 1'000'000);
    const auto wares = GameGlobalData::GenerateItem(*GameGlobalData::ItemTemplates.at(0));
    GameGlobalData::CurrentShopItems.push_back(
        std::make_shared<CharacterShopItemsDTO>(CharacterShopItemsDTO{Hero.BaseData->ID, {wares}}));
    // The gold is taken before the item is inserted, so refusing the insert shows whether the
    // payment is undone in the file.
    FailOn("Before Insert On Item");
    EXPECT_THROW(Open(Mode::Shop, wares).BuySellButtonClicked(), SqlError);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), "1000000");
    Sql("Drop Trigger saves.Refuse");

    const auto sword = GiveItem("Bronze Broadsword");
    // The condition lets the axe's move to the bag through and refuses only the sword's own row.
    // The axe being back at "2/9" therefore proves that an accepted write was undone.
    FailOn("Before Update On Item When new.ID = '" + sword->ID + "'");
    UIItemDetailsPopup& equip = Open(Mode::BagCharacter, sword);
    EXPECT_THROW(equip.EquipButtonClicked(), SqlError);
    EXPECT_EQ(Where(*_axe), "2/9");
    Sql("Drop Trigger saves.Refuse");

    const auto ring = GiveItem("Amber Band");
    Enchant(*ring, 1);
    // Enchantments are kept in the other file than items and gold, so a refusal there must also
    // undo the gold already written to the first file.
    FailOn("Before Delete On ItemEnchantment", "");
    EXPECT_THROW(Open(Mode::BagShop, ring).BuySellButtonClicked(), SqlError);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), "1000000");
    Sql("Drop Trigger Refuse");

    const auto band = GiveItem("Amber Band");
    // Salvaging removes the item before it adds the yield, so the band must be back in the bag
    // when the yield is refused.
    FailOn("Before Insert On AccountResource");
    UIItemDetailsPopup& salvage = Open(Mode::BagCharacter, band);
    EXPECT_THROW(salvage.SalvageYesClicked(), SqlError);
    EXPECT_EQ(Where(*band), "1/0");
}

TEST_F(ItemDetailsTest, AQuickSaleOrSalvageWhoseLastWriteFailsLeavesTheSavesAsTheyWere) {
    const auto ring = GiveItem("Amber Band");
    // Quick sale and salvage go through the grid without opening the popup, so they need a
    // rollback test of their own.
    Node& screen = SpawnCanvas("Grid: {extends: ui/items/ItemGrid, Mode: BagShop, IsQuickSale: true}");
    Step();
    auto& grid = screen.Find("Grid")->Require<UIItemsGridBase>();
    FailOn("Before Delete On Item");
    EXPECT_THROW(grid.ItemSlotClicked(*grid.ItemSlots().at(0)), SqlError);
    // Counts only rows with gold in them, so a missing row and a row of 0 both pass.
    EXPECT_EQ(Sql("Select count(*) From AccountResource Where ResourceID = 1 And Amount > 0"), "0");
    Sql("Drop Trigger saves.Refuse");

    FailOn("Before Insert On AccountResource");
    EXPECT_THROW(grid.SalvageItem(ring), SqlError);
    EXPECT_EQ(Where(*ring), "1/0");
}

// Buying, equipping, selling and salvaging, each cut off after every number of its writes in turn, and tried again in
// the same popup.
TEST_F(ItemDetailsTest, CutOffAtAnyWriteTheSavesAreAsBefore) {
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 1'000'000);
    const auto wares = GameGlobalData::GenerateItem(*GameGlobalData::ItemTemplates.at(0));
    GameGlobalData::CurrentShopItems.push_back(
        std::make_shared<CharacterShopItemsDTO>(CharacterShopItemsDTO{Hero.BaseData->ID, {wares}}));
    UIItemDetailsPopup& buy = Open(Mode::Shop, wares);
    // One popup serves all the runs, so a failed try must leave it ready for another click; if it
    // stayed locked, the later runs would write nothing.
    EXPECT_GE(CutAtEachWrite([&] { buy.BuySellButtonClicked(); }), 2);
    Step();

    UIItemDetailsPopup& equip = Open(Mode::BagCharacter, GiveItem("Bronze Broadsword"));
    EXPECT_GE(CutAtEachWrite([&] { equip.EquipButtonClicked(); }), 2);
    Step();

    const auto ring = GiveItem("Amber Band");
    // The enchantment makes the sale delete from both files, so some of the cuts fall between the
    // two.
    Enchant(*ring, 1);
    UIItemDetailsPopup& sell = Open(Mode::BagShop, ring);
    EXPECT_GE(CutAtEachWrite([&] { sell.BuySellButtonClicked(); }), 2);
    Step();

    UIItemDetailsPopup& salvage = Open(Mode::BagCharacter, GiveItem("Amber Band"));
    EXPECT_GE(CutAtEachWrite([&] { salvage.SalvageYesClicked(); }), 2);
}

TEST_F(ItemDetailsTest, AStartingWeaponPreviewsNothingAndStillYields) {
    // Moves the axe to the bag, where it can be salvaged, and leaves the hero with no other item.
    Hero.UnequipItem(_axe);
    UIItemDetailsPopup& popup = Open(Mode::BagCharacter, _axe);
    Tap(*popup.SalvageButton);
    Step();
    // The list behind the preview is empty, yet the salvage below must still pay something.
    EXPECT_THAT(GameGlobalData::CurrentSalvageResources, IsEmpty());
    Tap(*Scene::FindAll<UISalvagePopup>().at(0)->GetNode().Find("Frame/Yes"));
    Step();
    EXPECT_THAT(Hero.ItemsBag, IsEmpty());
    // Summed over all resources, because the test does not fix which of them are given.
    EXPECT_GT(std::stoi(Sql("Select sum(Amount) From AccountResource")), 0);
    EXPECT_EQ(ItemRows(), 0);
}

TEST_F(ItemDetailsTest, SalvagingLootTakesItFromTheContainerAlone) {
    Node& chest = Spawn("{components: {LootContainer: }}");
    LootContainer& loot = chest.Require<LootContainer>();
    loot.GenerateItems(2, 10, false);
    // A copy of the pointer, so the item outlives its removal from the chest.
    const auto item = loot.Items[0];
    UIItemDetailsPopup& popup = Open(Mode::Loot, item, &loot);
    EXPECT_FALSE(popup.EnchantButton->IsActive());
    // Calls the answer directly, without the popup that asks first. The other item must stay in
    // the chest, and the salvaged one must not pass through the bag.
    popup.SalvageYesClicked();
    Step();
    EXPECT_EQ(loot.Items.size(), 1u);
    EXPECT_THAT(Hero.ItemsBag, IsEmpty());
}
