/*
 * Checks the texts that the item popups write: the details page and its comparison with worn gear,
 * its second page, the set popup, and the enchant and craft popups. Item fields are set by hand so
 * that the expected text can be worked out in the test. They have to be set before the popup
 * opens, as the texts are read after a single Step. What the hero wears matters too, because it is
 * what an item in the bag is compared with.
 */
#include "engine/core/Text.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/craft/UICraftDetailsPopup.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/grid/UIPageButton.h"

namespace {

using namespace GameGlobals;
using Mode = UIItemDetailsPopup::PopupModes;
using testing::HasSubstr;
using testing::Not;

// Pure green and red in the form the colour tags use; the popup marks a gain with the one and a
// loss with the other.
const std::string GREEN = HexColor(Color{0, 1, 0, 1});
const std::string RED = HexColor(Color{1, 0, 0, 1});

class ItemPagesTest : public ItemsTest {
protected:
    UIItemDetailsPopup& Open(Mode mode, std::shared_ptr<ItemDTO> item) {
        UIItemDetailsPopup& popup = UIItemDetailsPopup::OpenFor(
            Template<UIItemDetailsPopup>("ui/items/ItemDetailsPopup"), _canvas, mode, std::move(item));
        Step();
        return popup;
    }

    /// An item of the template, with exactly this much damage.
    static std::shared_ptr<ItemDTO> Weapon(const std::string& name, int damage, Mode where = Mode::BagCharacter) {
        const auto item =
            GiveItem(name, where == Mode::Equipment ? ItemLocationDictionary::Equipment : ItemLocationDictionary::Bag);
        // Replaces the damage the item was generated with, and only in memory, so the saves do not
        // follow.
        item->Damage = damage;
        return item;
    }

    static std::string Details(const UIItemDetailsPopup& popup) { return popup.ItemDetailsText->Text; }

    Canvas* _canvas = SpawnCanvas("").GetComponent<Canvas>();
};

} // namespace

TEST_F(ItemPagesTest, DamageIsComparedWithTheWornWeaponOrWithBareHands) {
    Hero.BaseData->Level = Hero.BaseData->Strength = 99;
    Hero.RefreshStats();
    const auto worn = Hero.ItemsEquipped.at(0);
    // Without a strength multiplier on the item the page shows its plain damage, here 100 against
    // 120, so the difference is +20.
    worn->DamageStrengthMultiplier = 0;
    worn->Damage = 100;
    const auto better = Weapon("Bronze Bearded Axe", 120);
    better->DamageStrengthMultiplier = 0;

    const std::string bag = Details(Open(Mode::BagCharacter, better));
    EXPECT_THAT(bag,
                HasSubstr("Damage: <color=#FFD75E>120</color> <color=#FFD75E>(<color=#" + GREEN + ">+20</color>)"));
    // A worn item is not compared with itself, so the line ends right after the number.
    EXPECT_THAT(Details(Open(Mode::Equipment, worn)), HasSubstr("Damage: <color=#FFD75E>100</color>\n"));

    // With no weapon worn, the same axe is now compared with the damage of bare hands.
    Hero.DropItem(worn);
    Hero.RefreshStats();
    // Bare hands are scaled by the hero's multiplier as well. Strength 99 gives 2 * 99 = 198, so a
    // multiplier of 1 would make the difference 198 - 120 = 78, written as -78 in red.
    const int unarmed = RoundToInt(static_cast<float>(Hero.DamageUnarmed()) * Hero.DamageMultiplier());
    EXPECT_EQ(Hero.DamageUnarmed(), 2 * 99);
    EXPECT_THAT(Details(Open(Mode::BagCharacter, better)),
                HasSubstr(fmt::format("(<color=#{}>-{}</color>)", RED, FormatNumber(unarmed - 120, "#,0"))));
}

TEST_F(ItemPagesTest, AShareOnlyTheWornItemHasShowsAsZeroAndARedDifference) {
    const auto worn = GiveItem("Ashweave Cowl", ItemLocationDictionary::Equipment);
    worn->CriticalHitChanceIncrease = 0.05f;
    const auto cowl = GiveItem("Ashweave Cowl");
    // The share is 0 but the worn cowl has 5%, so the line must still appear; a page that left out
    // zero shares would hide the loss.
    cowl->CriticalHitChanceIncrease = 0;
    EXPECT_THAT(Details(Open(Mode::BagCharacter, cowl)),
                HasSubstr("Critical Hit Chance: <color=#FFD75E>+0%</color> <color=#FFD75E>(<color=#" + RED +
                          ">-5%</color>)</color>\n"));
}

TEST_F(ItemPagesTest, TheSecondPageTakesTheEnchantmentOutOfTheDamage) {
    const auto item = Weapon("Bronze Bearded Axe", 150);
    // Three levels took the damage from 120 to 150, the same number as the item's own. The second
    // page has to split it again into 120 and 30.
    item->Enchantment =
        std::make_shared<ItemEnchantmentDTO>(ItemEnchantmentDTO{item->ID, item->CharacterID, 3, 120, 150});
    item->DamageStrengthMultiplier = 0;
    UIItemDetailsPopup& popup = Open(Mode::BagCharacter, item);
    EXPECT_EQ(popup.ItemEnchantmentText->Text, "+3");
    Tap(*popup.PageButton2);
    Step();
    ASSERT_TRUE(popup.IsBluePrintOn());
    const auto itemTemplate = GameGlobalData::GetItemTemplate(item->ItemTemplateID);
    // The range the template can roll around its base damage: a base of 100 with both shares at
    // 0.1 would give [90-110]. The item's 120 is set by hand and need not lie within it.
    const std::string band =
        fmt::format("[{}-{}]", RoundToInt((1 - itemTemplate->VariancePercentMin) * itemTemplate->BaseDamage),
                    RoundToInt((itemTemplate->VariancePercentMax + 1) * itemTemplate->BaseDamage));
    EXPECT_THAT(Details(popup), HasSubstr("Item Damage: <color=#" + HexColor(COLOR_GRAY_TEXT) + ">" + band +
                                          "</color> <color=#FFD75E>120</color>"));
    EXPECT_THAT(Details(popup), HasSubstr("Enchantment Damage: <color=#FFD75E>30</color>"));
    EXPECT_THAT(Details(popup), HasSubstr("Total Damage: <color=#FFD75E>150</color>"));

    // A ring has no second page.
    EXPECT_FALSE(Open(Mode::BagCharacter, GiveItem("Amber Band")).PageButton2->GetNode().IsActive());
}

TEST_F(ItemPagesTest, TheSetPopupLightsTheWornPiecesAndGreysTheBonusUntilAllAreWorn) {
    const auto set = GameGlobalData::GetItemSet(3);
    const RecordList<ItemTemplateDTO> pieces =
        FilterRecords(GameGlobalData::ItemTemplates, &ItemTemplateDTO::ItemSetID, set->ID);
    // Asserted, since the loops below index the pieces up to 4.
    ASSERT_EQ(pieces.size(), 5u);
    const auto open = [&] {
        UISetDetailsPopup& popup = UIWindow::Open(Template<UISetDetailsPopup>("ui/items/SetDetailsPopup"), _canvas);
        // The set is assigned after opening but before the Step, so the popup must not fill its
        // texts until then.
        popup.SetToDisplay = set;
        Step();
        return &popup;
    };
    // Wears pieces 0 to 2. The pictures follow the order of the templates, so picture 0 is lit and
    // picture 3 is grey.
    for (int i = 0; i < 3; ++i)
        GiveItem(pieces[i]->Name, ItemLocationDictionary::Equipment);
    UISetDetailsPopup* popup = open();
    EXPECT_EQ(popup->SetNameText->Text, set->Name + " Set");
    EXPECT_EQ(popup->EquippedText->Text, "Equipped (3/5):");
    EXPECT_EQ(popup->SetImages[3]->Tint, COLOR_INACTIVE);
    EXPECT_EQ(popup->SetImages[0]->Tint, COLOR_ACTIVE);
    EXPECT_THAT(popup->SetDescriptionText->Text, HasSubstr(HexColor(COLOR_INACTIVE_TEXT_ONLY)));
    // The popup does not follow later changes in this test; it is closed and a new one opened once
    // the last two pieces are on.
    popup->CancelClicked();
    Step();

    for (int i = 3; i < 5; ++i)
        GiveItem(pieces[i]->Name, ItemLocationDictionary::Equipment);
    popup = open();
    EXPECT_EQ(popup->EquippedText->Text, "Equipped (5/5):");
    // With all five worn the grey must be gone from the whole description, and the bonus stands in
    // the colour of ordinary values.
    EXPECT_THAT(popup->SetDescriptionText->Text, Not(HasSubstr(HexColor(COLOR_INACTIVE_TEXT_ONLY))));
    EXPECT_THAT(popup->SetDescriptionText->Text, HasSubstr("<color=#FFD75E>+"));
}

// The details page writes chance and speed to whole hundredths; the enchant and craft popups write every share alike.
TEST_F(ItemPagesTest, OnlyTheDetailsPageRoundsChanceAndSpeedToHundredths) {
    const auto cowl = GiveItem("Ashweave Cowl");
    // Both shares fall on a half percent, where rounding shows: on the details page 7.5 becomes 8
    // and 12.5 becomes 12, the even neighbour each time. The other two popups keep 7.5 and 12.5.
    cowl->CriticalHitChanceIncrease = 0.075f;
    cowl->AttackSpeedIncrease = 0.125f;
    const auto cowlTemplate = GameGlobalData::GetItemTemplate(cowl->ItemTemplateID);
    // The craft popup is given a template and not an item, so the same shares are put there as
    // well.
    cowlTemplate->CriticalHitChanceIncrease = cowl->CriticalHitChanceIncrease;
    cowlTemplate->AttackSpeedIncrease = cowl->AttackSpeedIncrease;
    // Matches a text that holds both lines, so one call checks a popup for its chance and its
    // speed together.
    const auto shares = [](std::string_view chance, std::string_view speed) {
        return testing::AllOf(HasSubstr(fmt::format("Critical Hit Chance: <color=#FFD75E>+{}%</color>", chance)),
                              HasSubstr(fmt::format("Attack Speed Increase: <color=#FFD75E>+{}%</color>", speed)));
    };

    EXPECT_THAT(Details(Open(Mode::BagCharacter, cowl)), shares("8", "12"));
    const auto& enchant =
        OpenWindow<UIEnchantPopup>("ui/items/EnchantPopup", [&](UIEnchantPopup& popup) { popup.ItemToEnchant = cowl; });
    EXPECT_THAT(enchant.ItemDetailsText->Text, shares("7.5", "12.5"));
    const auto& craft = OpenWindow<UICraftDetailsPopup>(
        "ui/items/CraftDetailsPopup", [&](UICraftDetailsPopup& popup) { popup.ItemTemplate = cowlTemplate; });
    EXPECT_THAT(craft.ItemDetailsText->Text, shares("7.5", "12.5"));
}
