/*
 * Checks the hero's equipment page: which cell shows which worn item, what a tap on a cell or key
 * opens, and what the page recomputes after a change. The page is built by Show from a scene text
 * and then driven by taps, with a Step after those that open or close a window. Top looks at the
 * last canvas on a shared stack, so an old popup has to be gone before the next one is looked up.
 */
#include "support/SoundLog.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/equipment/UICharacterItems.h"
#include "ui/items/equipment/UIEquipmentDetails.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UIYesNoPopup.h"

using namespace GameGlobals;

namespace {

/// The items page on a window of its own, as the hero window holds it.
class EquipmentTest : public ItemsTest {
protected:
    UICharacterItems& Show() {
        Node& window = SpawnCanvas("Page: {extends: ui/items/CharacterItems}");
        Step();
        return window.Find("Page")->Require<UICharacterItems>();
    }

    static UIItemSlot& Cell(const UICharacterItems& page, std::string_view slot) {
        return page.GetNode().Find(std::string("Worn/") + std::string(slot))->Require<UIItemSlot>();
    }

    /// The window on top of all.
    static Node& Top() { return UIGlobalContext::ActiveCanvas.back()->GetNode(); }
};

TEST_F(EquipmentTest, ATwoHanderFillsBothHandsAndRemovingItEmptiesBothAndTheHerosNumbers) {
    const auto axe = Hero.ItemsEquipped.front();
    // The starting axe goes first, so that the claymore is the only weapon worn.
    Hero.DropItem(axe);
    const auto claymore = GiveItem("Iron Claymore", ItemLocationDictionary::Equipment);
    const UICharacterItems& page = Show();
    const int armedDamage = Hero.DamageItems();
    EXPECT_GT(armedDamage, 0);
    // Both references are read again after the claymore is taken off, so the page has to refill
    // its cells and not rebuild them.
    const UIItemSlot& weapon = Cell(page, "Weapon");
    const UIItemSlot& offhand = Cell(page, "Offhand");
    ASSERT_TRUE(weapon.ItemInSlot);
    // Only the weapon cell holds the item. The other hand shows its picture greyed with no item
    // behind it, so a null ItemInSlot does not mean that the cell looks empty.
    EXPECT_EQ(offhand.ItemInSlot, nullptr);
    EXPECT_TRUE(offhand.ItemImage->GetNode().IsShown());
    EXPECT_EQ(offhand.ItemImage->Tint, COLOR_INACTIVE);

    Tap(offhand);
    Step();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 0) << "the shadow opens nothing";

    Tap(weapon);
    Step(2);
    // For a worn item the same key takes it off.
    Tap(Top(), "Frame/Equip");
    Step();
    EXPECT_EQ(weapon.ItemInSlot, nullptr);
    EXPECT_FALSE(offhand.ItemImage->GetNode().IsShown());
    EXPECT_EQ(Hero.DamageItems(), Hero.DamageUnarmed()) << "the redraw recomputes the hero";
    EXPECT_EQ(page.BagItemsGrid->ItemSlots().front()->ItemInSlot->Name, "Iron Claymore") << "and the bag";
    EXPECT_EQ(Sql("Select ItemLocationID From Item Where ID = '" + claymore->ID + "'"), "1");
}

TEST_F(EquipmentTest, RingsAreDrawnInTheCellsOfTheirStoredSlots) {
    const auto first = GiveItem("Pewter Band");
    const auto second = GiveItem("Pewter Band");
    // The rings are put on in reverse order and share a template, so a page that filled its cells
    // in the order of wearing would swap them. The cells are compared by object, as the names are
    // equal.
    Hero.EquipItem(EquipmentSlotDictionary::Ring2, second);
    Hero.EquipItem(EquipmentSlotDictionary::Ring1, first);
    const UICharacterItems& page = Show();
    EXPECT_EQ(Cell(page, "Ring1").ItemInSlot, first);
    EXPECT_EQ(Cell(page, "Ring2").ItemInSlot, second);
}

TEST_F(EquipmentTest, TheSetKeyShowsTheWornSetOrSaysThatThereIsNone) {
    const UICharacterItems& page = Show();
    Tap(page.GetNode(), "Worn/Set");
    Step();
    const auto& notice = Top().Require<UIYesNoPopup>();
    EXPECT_EQ(notice.PopupText->Text,
              "No armor set equipped...\n\nYou need to find matching armor pieces to activate set bonus");
    // The notice is a yes/no popup with only its No key left, which closes it.
    EXPECT_FALSE(notice.YesButton->GetNode().IsShown());
    Tap(*notice.NoButton);
    Step(2);

    for (const char* piece : {"Gravecaller Vestment", "Gravecaller Legwraps", "Gravecaller Veil",
                              "Gravecaller Handwraps", "Gravecaller Slippers"})
        GiveItem(piece, ItemLocationDictionary::Equipment);
    // The pieces were put on without the page taking part, so it is told to refresh before the key
    // is tapped.
    page.EquipmentDetails->Refresh();
    Tap(page.GetNode(), "Worn/Set");
    Step();
    EXPECT_EQ(Top().Require<UISetDetailsPopup>().SetToDisplay, Hero.SetEquipped);
    // The check above would also hold if both were null, so the set itself is asked for too.
    ASSERT_TRUE(Hero.SetEquipped);
}

TEST_F(EquipmentTest, QuickSalvageIsOffEachTimeThePageIsShown) {
    UICharacterItems& page = Show();
    SoundLog sounds;
    Tap(page.GetNode(), "Worn/QuickSalvage/Toggle");
    EXPECT_TRUE(page.BagItemsGrid->IsQuickSalvage);
    EXPECT_TRUE(page.QuickSalvageToggleOn->IsShown());
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("ui/Select"));

    // The page object lives on through this, so the flag goes off only if hiding or showing resets
    // it, and that must reach the page, its grid and the picture of the toggle.
    page.GetNode().SetActive(false);
    page.GetNode().SetActive(true);
    EXPECT_FALSE(page.IsQuickSalvage());
    EXPECT_FALSE(page.BagItemsGrid->IsQuickSalvage);
    EXPECT_FALSE(page.QuickSalvageToggleOn->IsShown());
}

} // namespace
