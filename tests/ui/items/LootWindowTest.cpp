/*
 * Tests the popup that shows what a loot container holds, with the results checked in the
 * container, the hero's bag, the window's slots and the save tables. A test fills the chest first
 * and then opens the window, which gets its source container before its first frame. Taking is
 * done by finger taps, which need a Step to act, or by calling the button's handler directly. Once
 * everything is taken the chest's node is destroyed, and the fixture notices this through its Ref.
 */
#include "engine/storage/Database.h"
#include "props/LootContainer.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/loot/UILootContainerPopup.h"
#include "ui/items/resources/UIResourceDetailsPopup.h"
#include "ui/items/resources/UIResourceSlot.h"

namespace {

using namespace GameGlobals;
using testing::ElementsAre;
using testing::IsEmpty;

class LootWindowTest : public ItemsTest {
protected:
    /// A container of `items` rolled items and `resources` amounts of wood, steel and the like.
    LootContainer& Fill(int items, int resources, bool isRoomContainer = false) {
        LootContainer& loot = _chest->Require<LootContainer>();
        loot.IsEnvironmentContainer = isRoomContainer;
        loot.GenerateItems(items, 10, false);
        // Resource IDs count up from 3 and amounts from 10, so Fill(2, 3) adds 10 of ID 3, 11 of
        // ID 4 and 12 of ID 5.
        for (int i = 0; i < resources; ++i)
            loot.Resources.push_back(GameGlobalData::MakeResourceAmount(ResourceDictionary{3 + i}, 10 + i));
        return loot;
    }

    UILootContainerPopup& Open() {
        UILootContainerPopup& window =
            UIWindow::Open(Template<UILootContainerPopup>("ui/items/LootContainerPopup"), _canvas);
        // Set between opening and the first Step, so that the window already knows its container
        // when its first frame runs.
        window.SourceLootContainer = &_chest->Require<LootContainer>();
        Step();
        return window;
    }

    // Tops the bag up to `count` items in total: a bag that already holds 3 gets 7 more from
    // FillBag(10).
    void FillBag(int count) { GiveAssortedItems(count - static_cast<int>(Hero.ItemsBag.size())); }

    bool ChestIsGone() const { return !_chest; }

    // The Ref turns false when the node is destroyed, so a test can still ask about the chest
    // afterwards; a plain pointer would dangle.
    Ref<Node> _chest = &Spawn("{components: {LootContainer: }}");
    Canvas* _canvas = SpawnCanvas("").GetComponent<Canvas>();
};

} // namespace

TEST_F(LootWindowTest, ItemsComeFirstThenResourcesThenEmptyPlaces) {
    const LootContainer& loot = Fill(2, 3);
    const UILootContainerPopup& window = Open();
    // These two sizes are asserted, not just expected, because the lines below index into both
    // lists.
    ASSERT_EQ(window.ItemSlots().size(), 2u);
    ASSERT_EQ(window.ResourceSlots().size(), 3u);
    EXPECT_EQ(window.EmptySlots().size(), 5u);
    EXPECT_EQ(window.ItemSlots()[1]->ItemInSlot, loot.Items[1]);
    EXPECT_EQ(window.ResourceSlots()[0]->ResourceInSlot, loot.Resources[0]);
    // The grid has ten places: items at 0 and 1, resources at 2 to 4 and empty ones at 5 to 9, so
    // indexes 2 and 5 are where each new kind begins.
    const auto& places = window.ItemGridContainer->Children();
    EXPECT_EQ(places[2]->Name(), "Resource1");
    EXPECT_EQ(places[5]->Name(), "Empty1");
}

TEST_F(LootWindowTest, TakeAllFillsTheBagToItsLimitAndLeavesTheRest) {
    LootContainer& loot = Fill(3, 1);
    const auto last = loot.Items[2];
    // Two free places for three items: the first two fit and the third must stay in the container,
    // while the wood needs no place in the bag.
    FillBag(MAX_BAG_ITEMS - 2);
    UILootContainerPopup& window = Open();
    Tap(*window.TakeAllButtonText);
    Step();
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Wood), 10);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 3"), "10");
    EXPECT_THAT(loot.Items, ElementsAre(last));
    EXPECT_EQ(ItemRows(), MAX_BAG_ITEMS + 1) << "the worn axe and a full bag";
    EXPECT_TRUE(window.IsRunning());
    EXPECT_FALSE(window.CanTakeAll());
    EXPECT_EQ(window.TakeAllButtonImage->Tint, COLOR_INACTIVE);
}

TEST_F(LootWindowTest, TakeAllIsOneChangeOfTheSaves) {
    LootContainer& loot = Fill(2, 2);
    // Only the second item's row is refused, so a take that wrote entry by entry would leave
    // traces of the others behind.
    Sql("Create Trigger saves.Refuse Before Insert On Item When new.ID = '" + loot.Items[1]->ID +
        "' Begin Select Raise(Fail, 'refused'); End");
    UILootContainerPopup& window = Open();
    EXPECT_THROW(window.TakeAllButtonClicked(), SqlError);
    // The one row left is the axe the hero wears, so neither looted item was kept.
    EXPECT_EQ(ItemRows(), 1);
    EXPECT_EQ(Sql("Select count(*) From AccountResource Where ResourceID In (3, 4)"), "0");
}

TEST_F(LootWindowTest, TakeAllCutOffAtAnyWriteLeavesTheSavesAsBefore) {
    LootContainer& loot = Fill(2, 2);
    UILootContainerPopup& window = Open();
    EXPECT_GE(CutAtEachWrite([&] {
                  // Capacity counts both kinds of entry, 2 items + 2 resources = 4, and it is
                  // checked at the start of each try.
                  EXPECT_EQ(loot.CurrentCapacity(), 4) << "a failed try takes nothing out of the container";
                  window.TakeAllButtonClicked();
              }),
              3);
}

TEST_F(LootWindowTest, AnEmptiedRoomContainerAdvancesASuppliesQuestOnceAndGoes) {
    Hero.CurrentQuestData->QuestID = QuestDictionary::SearchForSupplies;
    Hero.CurrentQuestData->InProgress = true;
    Hero.CurrentQuestData->Progress = 0;
    // Five steps are required, so the single step earned here does not complete the quest.
    Hero.CurrentQuestData->Required = 5;

    Fill(1, 0, true);
    SoundLog sounds;
    UILootContainerPopup& window = Open();
    // Two fingers hit the key before any frame runs. Progress of 1 and a single "ui/Equip" show
    // that the second one had no effect.
    Tap(*window.TakeAllButtonText, 0);
    Tap(*window.TakeAllButtonText, 1);
    Step(2);
    EXPECT_EQ(Hero.CurrentQuestData->Progress, 1);
    EXPECT_TRUE(ChestIsGone());
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/OpenPopup", "ui/Equip"));
}

TEST_F(LootWindowTest, ClosingOnWhatIsLeftKeepsTheContainerAndTheQuest) {
    Hero.CurrentQuestData->QuestID = QuestDictionary::SearchForSupplies;
    Hero.CurrentQuestData->InProgress = true;
    const float progress = Hero.CurrentQuestData->Progress;
    Fill(1, 1, true);
    UILootContainerPopup& window = Open();
    window.CloseButtonClicked(true);
    Step();
    EXPECT_FALSE(ChestIsGone());
    EXPECT_EQ(Hero.CurrentQuestData->Progress, progress);
}

TEST_F(LootWindowTest, TakingTheLastEntryThroughItsDetailsClosesTheWindowWithTheCloseSound) {
    Fill(1, 1);
    UILootContainerPopup& window = Open();
    Tap(*window.ItemSlots()[0]);
    Step();
    UIItemDetailsPopup& details = *Scene::FindAll<UIItemDetailsPopup>().at(0);
    EXPECT_EQ(details.EquipButtonText->Text, "Take");
    Tap(*details.EquipButton);
    Step();
    EXPECT_EQ(Hero.ItemsBag.size(), 1u);
    EXPECT_EQ(window.ResourceSlots().size(), 1u);

    // Started only now, so that the sounds of taking the item are not in the log.
    SoundLog sounds;
    Tap(*window.ResourceSlots()[0]);
    Step();
    // The window may be destroyed within the next two frames. The Ref can be tested after that,
    // where using `window` itself would touch a dead object.
    const Ref<UILootContainerPopup> shown = window;
    Tap(*Scene::FindAll<UIResourceDetailsPopup>().at(0)->TakeButton);
    Step(2);
    EXPECT_TRUE(ChestIsGone());
    EXPECT_FALSE(shown && shown->IsRunning());
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/OpenPopup", "ui/Equip", "ui/ClosePopup"));
}
