/*
 * Drives the enchant popup through taps on its nodes and compares the item in memory, the account
 * and the rows in the save database. A test first puts the exact cost of some levels into the
 * account, then opens the popup on an item and taps its keys, so a wrong charge shows up as gold
 * left over or missing. The last two tests make a write fail or cut the writes off, and expect the
 * action to leave nothing behind.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/enchant/UIEnchantPopup.h"

using namespace GameGlobals;
using testing::HasSubstr;

namespace {

constexpr std::string_view MORE = "Frame/Levels/More";
constexpr std::string_view FEWER = "Frame/Levels/Fewer";
constexpr std::string_view ENCHANT = "Frame/Enchant";

class EnchantTest : public ItemsTest {
protected:
    UIEnchantPopup& Open(std::shared_ptr<ItemDTO> item) {
        // The callback holds `item` by reference and moves it out, so it can run only once and
        // only before Open returns.
        return OpenWindow<UIEnchantPopup>("ui/items/EnchantPopup",
                                          [&](UIEnchantPopup& popup) { popup.ItemToEnchant = std::move(item); });
    }

    /// What `levels` levels cost the item now, put into the account.
    static void GiveCostOf(const ItemDTO& item, int levels) {
        // The list is shared by the whole game data, so it is emptied first; otherwise entries of
        // an earlier call or popup could be paid out again by the loop below.
        GameGlobalData::CurrentEnchantResourcesRequired.clear();
        GameGlobalData::GenerateEnchantResources(item, levels, UIEnchantPopup::EnchantStep(item));
        for (const auto& entry : GameGlobalData::CurrentEnchantResourcesRequired)
            Give(entry->ResourceID, entry->Amount);
    }

    // Taken while the fixture is built, so the base class must already have given the hero a worn
    // weapon.
    const std::shared_ptr<ItemDTO> _axe = Hero.ItemsEquipped.front();
};

TEST_F(EnchantTest, AddsTheChosenLevelsOncePaysOnceAndUpdatesTheRecordAfterwards) {
    const int damage = _axe->Damage;
    // The popup shows the damage worked out for the hero, while the item and the saves hold the
    // plain number. Both rise by 10 a level, so three levels add 30 to each.
    const int shown = Hero.CalculateItemDamage(*_axe);
    GiveCostOf(*_axe, 3);
    Give(ResourceDictionary::Gold, 1); // Spare gold must stay.
    UIEnchantPopup& popup = Open(_axe);
    // The count starts at 1, so two taps make it 3.
    Tap(popup.GetNode(), MORE);
    Tap(popup.GetNode(), MORE);
    EXPECT_EQ(popup.EnchantmentText->Text, "3");
    EXPECT_THAT(popup.ItemDetailsText->Text,
                HasSubstr(fmt::format("Damage: <color=#FFD75E>{} (<color=#{}>{}</color>)</color>", shown,
                                      HexColor(COLOR_ENCHANTED), shown + 30)));

    SoundLog sounds;
    // The second tap must do nothing: one sound, 30 damage instead of 60, and the one spare gold
    // still there.
    TapTwice(popup.GetNode(), ENCHANT);
    Step();
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("ui/Craft"));
    EXPECT_EQ(_axe->Damage, damage + 30);
    EXPECT_EQ(Held(ResourceDictionary::Gold), 1);
    // The last column is a comparison, which gives 1 when the enchantment row carries the same
    // hero as the item.
    EXPECT_EQ(Sql("Select Damage, EnchantmentLevel, MainStatBase, MainStatCurrent, ItemEnchantment.CharacterID = "
                  "Item.CharacterID From Item Join ItemEnchantment On ItemID = Item.ID"),
              fmt::format("{}|3|{}|{}|1", damage + 30, damage, damage + 30));
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), "1");

    // The cost is worked out anew because the axe now has three levels. The second enchantment
    // must change the existing row: the count stays 1, the level goes from 3 to 4, and the base
    // stays at the damage before the first enchantment.
    GiveCostOf(*_axe, 1);
    Tap(Open(_axe).GetNode(), ENCHANT);
    Step();
    EXPECT_EQ(Sql("Select Count(*), EnchantmentLevel, MainStatBase, MainStatCurrent From ItemEnchantment"),
              fmt::format("1|4|{}|{}", damage, damage + 40));
    EXPECT_EQ(Held(ResourceDictionary::Gold), 1);
}

TEST_F(EnchantTest, ArmourGainsOneDefenceALevel) {
    const auto buckler = GiveItem("Iron Buckler");
    const int defense = buckler->Defense;
    GiveCostOf(*buckler, 2);
    UIEnchantPopup& popup = Open(buckler);
    Tap(popup.GetNode(), MORE);
    Tap(popup.GetNode(), ENCHANT);
    // There is no Step before this, so the item has to change within the tap itself.
    EXPECT_EQ(buckler->Defense, defense + 2);
    EXPECT_EQ(Sql("Select Defense From Item Where ID = '" + buckler->ID + "'"), std::to_string(defense + 2));
}

// The count goes one past what the account can pay, and both the arrow and the key stop there.
TEST_F(EnchantTest, TheCountStopsOnePastWhatCanBePaid) {
    GiveCostOf(*_axe, 2);
    UIEnchantPopup& popup = Open(_axe);
    const auto expectState = [&](int levels, bool canPay) {
        EXPECT_EQ(popup.EnchantmentText->Text, std::to_string(levels));
        EXPECT_EQ(popup.EnchantButtonImage->Tint, canPay ? COLOR_ACTIVE : COLOR_INACTIVE);
        EXPECT_EQ(popup.IncreaseEnchantmentImage->Tint, canPay ? COLOR_ACTIVE : COLOR_INACTIVE);
        EXPECT_EQ(popup.DecreaseEnchantmentImage->Tint, levels == 1 ? COLOR_INACTIVE : COLOR_ACTIVE);
    };
    Tap(popup.GetNode(), FEWER);
    expectState(1, true);
    // Two levels are paid for, so the taps go 1, 2, 3 and the third is refused because 3 is
    // already out of reach.
    for (int i = 0; i < 3; ++i)
        Tap(popup.GetNode(), MORE);
    expectState(3, false);
    Tap(popup.GetNode(), ENCHANT);
    EXPECT_EQ(_axe->Enchantment, nullptr);
    Tap(popup.GetNode(), FEWER);
    expectState(2, true);
}

TEST_F(EnchantTest, AFailedWriteLeavesTheItemAndTheAccountAsTheyWere) {
    const int damage = _axe->Damage;
    GiveCostOf(*_axe, 1);
    const int gold = Held(ResourceDictionary::Gold);
    // Raise(Fail) stops the insert but does not roll back what was written before it, so the
    // undoing has to come from the code under test.
    Sql("Create Trigger Refuse Before Insert On ItemEnchantment Begin Select Raise(Fail, 'disk full'); End");
    UIEnchantPopup& popup = Open(_axe);
    {
        // The tap returns normally and the failure is reported in the log, once.
        const LogCapture log;
        Tap(popup.GetNode(), ENCHANT);
        EXPECT_EQ(log.Errors.size(), 1u);
    }
    EXPECT_EQ(_axe->Damage, damage);
    EXPECT_EQ(_axe->Enchantment, nullptr);
    EXPECT_EQ(Held(ResourceDictionary::Gold), gold);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), std::to_string(gold));
    EXPECT_EQ(Sql("Select Damage From Item Where ID = '" + _axe->ID + "'"), std::to_string(damage));
}

TEST_F(EnchantTest, CutOffAtAnyWriteTheSavesAreAsBefore) {
    GiveCostOf(*_axe, 1);
    UIEnchantPopup& popup = Open(_axe);
    // The lower bound keeps the test from passing on an action with too few writes to have a
    // halfway state.
    EXPECT_GE(CutAtEachWrite([&] { Tap(popup.GetNode(), ENCHANT); }), 2);
}

} // namespace
