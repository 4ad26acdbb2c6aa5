/*
 * Runs the alchemy window against a real account: choosing a brew, paying for it, and failing in
 * the middle of the save. Each test gives resources first and then opens the window, so the grids
 * and the brew key are drawn from those amounts. Choosing a cell fills the grid of required
 * resources, and brewing takes them and adds the outcome in memory and in the save. The tests
 * compare both sides, so that neither can move without the other.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/alchemy/UIAlchemyWindow.h"
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/items/resources/UIResourceSlot.h"

using namespace GameGlobals;
using testing::ElementsAre;

namespace {

constexpr std::string_view HEALTH_POTIONS = "Frame/Brews/Grid/Cells/Resource1";
constexpr std::string_view BREW = "Frame/Bench/Brew";

class AlchemyTest : public ItemsTest {
protected:
    UIAlchemyWindow& Open() { return OpenWindow<UIAlchemyWindow>("ui/items/AlchemyWindow"); }

    // Lists the filled slots in grid order as name and amount, such as "Gold 250". Slots without a
    // resource are skipped, so the size of the result counts what is really on show.
    static std::vector<std::string> Shown(const UIResourceGridBase& grid) {
        std::vector<std::string> shown;
        for (const UIResourceSlot* slot : grid.ResourceSlots())
            if (slot->ResourceInSlot)
                shown.push_back(fmt::format("{} {}", slot->ResourceInSlot->ResourceName, slot->ResourceInSlot->Amount));
        return shown;
    }
};

// The catalog makes five health potions of 250 gold and one alchemy stone: two rows, one outcome.
TEST_F(AlchemyTest, BrewsWhileTheAccountCanPayAndOnceForTwoFingers) {
    // Enough for exactly two brews: the gold would leave 100 over, and the stones run out.
    Give(ResourceDictionary::Gold, 600);
    Give(ResourceDictionary::AlchemyStone, 2);
    UIAlchemyWindow& window = Open();
    const Node& node = window.GetNode();
    EXPECT_THAT(Shown(*window.AlchemyRequiredGrid), testing::IsEmpty());
    EXPECT_EQ(window.CraftButtonImage->Tint, COLOR_INACTIVE);
    EXPECT_EQ(Shown(*window.AlchemyTemplatesGrid).front(), "Health Potion 5");
    EXPECT_EQ(Shown(*window.AlchemyTemplatesGrid).size(), 9u) << "one cell per outcome";

    SoundLog sounds;
    Tap(node, HEALTH_POTIONS);
    // The second tap on the chosen cell must change nothing, which is why the sound list below has
    // a single "ui/Select".
    Tap(node, HEALTH_POTIONS);
    EXPECT_EQ(window.ResourceNameText->Text, "Health Potion<color=#FFD75E> (5)</color>");
    EXPECT_THAT(Shown(*window.AlchemyRequiredGrid), ElementsAre("Gold 250", "Alchemy Stone 1"));
    EXPECT_TRUE(window.SelectionFrame->IsShown());
    EXPECT_FALSE(window.AlchemyInfoObject->IsShown());
    EXPECT_EQ(window.CraftButtonImage->Tint, COLOR_ACTIVE);

    // Two taps at once count as one brew: the 10 potions held at the start become 15, not 20.
    TapTwice(node, BREW);
    EXPECT_EQ(Held(ResourceDictionary::HealthPotion), 15);
    Tap(node, BREW);
    // This third brew cannot be paid, so it adds no sound and takes nothing.
    Tap(node, BREW);
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/Select", "ui/AlchemyCraft", "ui/AlchemyCraft"));
    // The ids sort as gold, alchemy stone and health potion: 600 - 2 * 250 = 100, 2 - 2 = 0, and
    // 10 + 2 * 5 = 20.
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID In (1, 7, 101) Order By ResourceID"),
              "100;0;20");
    EXPECT_EQ(window.CraftButtonImage->Tint, COLOR_INACTIVE);
    // Index 1 is the alchemy stone. Its cost turns red because none is left and one is needed.
    EXPECT_EQ(window.AlchemyRequiredGrid->ResourceSlots()[1]->ResourceAmountText->Text, "<color=#FF0000>1</color>");
    EXPECT_EQ(window.ResourceNameText->Text, "Health Potion<color=#FFD75E> (5)</color>") << "the choice stays";
}

TEST_F(AlchemyTest, AFailedWriteTakesNeitherTheIngredientsNorGivesThePotions) {
    Give(ResourceDictionary::Gold, 250);
    Give(ResourceDictionary::AlchemyStone, 1);
    // Only the potion's row is refused, so the ingredients may already be written when the failure
    // comes. Raise(Fail) does not undo earlier changes, so restoring them depends on a rollback of
    // the whole brew.
    Sql("Create Trigger saves.Refuse Before Update On AccountResource When New.ResourceID = 101 "
        "Begin Select Raise(Fail, 'disk full'); End");
    UIAlchemyWindow& window = Open();
    Tap(window.GetNode(), HEALTH_POTIONS);
    {
        // The failure does not come out of the tap as an exception; it is reported as one logged
        // error.
        const LogCapture log;
        Tap(window.GetNode(), BREW);
        EXPECT_EQ(log.Errors.size(), 1u);
    }
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID In (1, 7, 101) Order By ResourceID"),
              "250;1;10");
    EXPECT_EQ(Held(ResourceDictionary::Gold), 250) << "memory goes back with the save";
}

TEST_F(AlchemyTest, CutOffAtAnyWriteTheSavesAreAsBefore) {
    Give(ResourceDictionary::Gold, 250);
    Give(ResourceDictionary::AlchemyStone, 1);
    UIAlchemyWindow& window = Open();
    Tap(window.GetNode(), HEALTH_POTIONS);
    // A brew changes several rows, the ingredients and the outcome, so at least two cuts are
    // expected.
    EXPECT_GE(CutAtEachWrite([&] { Tap(window.GetNode(), BREW); }), 2);
}

TEST_F(AlchemyTest, OpensWithNothingChosenWhateverWasLookedAtBefore) {
    // This list is global and outlives a window. An entry is planted in it to show that opening
    // clears what an earlier choice left behind.
    GameGlobalData::CurrentAlchemyResourcesRequired.push_back(
        GameGlobalData::MakeResourceAmount(ResourceDictionary::Gold, 5));
    const UIAlchemyWindow& window = Open();
    EXPECT_THAT(Shown(*window.AlchemyRequiredGrid), testing::IsEmpty());
    EXPECT_TRUE(window.AlchemyInfoObject->IsShown());
    EXPECT_FALSE(window.ResourceInfoObject->IsShown());
}

} // namespace
