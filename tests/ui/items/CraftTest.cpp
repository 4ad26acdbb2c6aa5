/*
 * Covers crafting from the list of previews to the finished item. CraftTest picks one template
 * with a recipe, gives its materials, and opens the details popup with the global cost list
 * filled, since the popup is priced from that list. A tap on the craft key then has to take the
 * materials and add the item as one step. The tests check the bag, the saved rows and the quest
 * progress, also after double taps, shortages and failed writes.
 */
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/craft/UICraftDetailsPopup.h"
#include "ui/items/craft/UICraftWindow.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"

using namespace GameGlobals;

namespace {

constexpr std::string_view CRAFT = "Frame/Craft";

class CraftTest : public ItemsTest {
protected:
    /// The first template with a recipe.
    const std::shared_ptr<ItemTemplateDTO> _recipe =
        *std::ranges::find_if(GameGlobalData::ItemTemplates,
                              [](const auto& itemTemplate) { return !itemTemplate->ItemCraftTemplate.empty(); });

    /// As the craft grid opens it: with the recipe's cost filled.
    UICraftDetailsPopup& Open(std::shared_ptr<ItemTemplateDTO> itemTemplate) {
        auto& cost = GameGlobalData::CurrentCraftResourcesRequired;
        cost.clear();
        for (const auto& line : itemTemplate->ItemCraftTemplate)
            cost.push_back(GameGlobalData::MakeResourceAmount(line->ResourceID, line->Amount));
        return OpenWindow<UICraftDetailsPopup>("ui/items/CraftDetailsPopup", [&](UICraftDetailsPopup& popup) {
            popup.ItemTemplate = std::move(itemTemplate);
        });
    }

    // The shortage is taken from the first material alone, because std::exchange hands out shortBy
    // once and leaves 0 for the later lines. With shortBy 1, a recipe of 10 and 5 gives 9 and 5.
    void GiveRecipe(int shortBy = 0) const {
        for (const auto& line : _recipe->ItemCraftTemplate)
            Give(line->ResourceID, line->Amount - std::exchange(shortBy, 0));
    }

    // Counts saved items of this template that belong to this hero at location 1. The id is quoted
    // in the query because it is text.
    std::string CraftedRows() const {
        return Sql(fmt::format("Select Count(*) From Item Where ItemTemplateID = {} And ItemLocationID = 1 And "
                               "CharacterID = '{}'",
                               _recipe->ID, Hero.BaseData->ID));
    }

    // Joins the amounts of the resources with ids below 100 into one string, so that a single
    // comparison before and after covers them together.
    std::string HeldRows() const {
        return Sql("Select Group_Concat(Amount) From AccountResource Where ResourceID < 100");
    }
};

TEST_F(CraftTest, ThePreviewsAreTheLowestRollsOfTheTiersReached) {
    // Three areas, so that the list is rebuilt with a different tier limit each time. If
    // GenerateCraftItems added to the old list instead of replacing it, the count would be too
    // high from the second round on.
    for (const int area : {1, 2, 6}) {
        Hero.BaseData->UnlockedArea = area;
        UICraftWindow::GenerateCraftItems();
        const auto& previews = GameGlobalData::ItemsCraftable;
        const auto expected = std::ranges::count_if(GameGlobalData::ItemTemplates, [&](const auto& itemTemplate) {
            return !itemTemplate->ItemCraftTemplate.empty() && itemTemplate->Tier <= area;
        });
        EXPECT_EQ(std::ssize(previews), expected) << "area " << area;
        // Keeps the comparison from passing with two empty results.
        EXPECT_GT(expected, 0);
        for (const auto& preview : previews) {
            const auto itemTemplate = GameGlobalData::GetItemTemplate(preview->ItemTemplateID);
            EXPECT_EQ(preview->Damage, itemTemplate->LowestRoll(itemTemplate->BaseDamage));
            // A preview belongs to nobody; an owner would make it look like an item the hero
            // holds.
            EXPECT_TRUE(preview->CharacterID.empty());
        }
    }
}

TEST_F(CraftTest, TheWindowHasPagesForEveryRecipeOfTheCatalog) {
    // Opens the tiers up to 10 before the window builds its list of previews.
    Hero.BaseData->UnlockedArea = 10;
    const UICraftWindow& window = OpenWindow<UICraftWindow>("ui/items/CraftWindow");
    const auto& grid = window.GetNode().Find("**/Recipes")->Require<UIItemsGridBase>();
    // Pages times cells per page must hold all previews. With 4 columns and 3 rows, for example,
    // 13 recipes would need a second page.
    EXPECT_GE(std::ssize(grid.PageButtons) * grid.NumberOfColumns * grid.NumberOfRows,
              std::ssize(GameGlobalData::ItemsCraftable));
    EXPECT_EQ(grid.ItemSlots().front()->ItemInSlot, grid.SortedItems().front());
}

TEST_F(CraftTest, PaysOnceAndPutsOneFreshItemIntoTheBag) {
    // Exactly one recipe's worth is given, so a second payment could not be covered.
    GiveRecipe();
    const std::size_t bag = Hero.ItemsBag.size();
    // Started before the popup opens, so its opening sound is part of the expected list. The
    // double tap adds one craft sound, not two.
    SoundLog sounds;
    const UICraftDetailsPopup& popup = Open(_recipe);
    TapTwice(popup.GetNode(), CRAFT);
    Step();
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("ui/OpenPopup", "ui/Craft"));
    ASSERT_EQ(Hero.ItemsBag.size(), bag + 1);
    EXPECT_EQ(Hero.ItemsBag.back()->ItemTemplateID, _recipe->ID);
    EXPECT_EQ(CraftedRows(), "1");
    EXPECT_EQ(Sql("Select Sum(Amount) From AccountResource Where ResourceID < 100"), "0") << "every material spent";
}

TEST_F(CraftTest, OneShortOfTheRecipeTheKeyIsGreyAndDoesNothing) {
    // One unit less of a single material is the smallest shortage, so this tests the exact limit.
    GiveRecipe(1);
    const UICraftDetailsPopup& popup = Open(_recipe);
    EXPECT_EQ(popup.CraftButtonImage->Tint, COLOR_INACTIVE);
    Tap(popup.GetNode(), CRAFT);
    EXPECT_EQ(CraftedRows(), "0");
    // The refused tap leaves the popup open.
    EXPECT_TRUE(popup.IsRunning());
}

// Crafting alone may take the bag past its limit; the craftsman's quest counts only its own item.
TEST_F(CraftTest, AFullBagTakesOneMoreAndOnlyTheQuestItemCounts) {
    // Starts with the bag exactly at its limit, so each craft below goes past it.
    GiveAssortedItems(MAX_BAG_ITEMS);
    // Works on a copy, so that the hero's current quest data is not rewritten field by field. The
    // test keeps the pointer, and reads the progress through it after the crafts.
    auto quest = std::make_shared<CharacterQuestDTO>(*Hero.CurrentQuestData);
    quest->QuestID = QuestDictionary::Craftsman;
    quest->InProgress = true;
    quest->Progress = 0;
    quest->Required = 5;
    quest->ItemTemplateID = _recipe->ID;
    Hero.QuestChange(quest);

    GiveRecipe();
    Tap(Open(_recipe).GetNode(), CRAFT);
    Step();
    EXPECT_EQ(Hero.ItemsBag.size(), MAX_BAG_ITEMS + 1u);
    EXPECT_EQ(quest->Progress, 1);

    // A second recipe that the quest does not ask for. Crafting it must still grow the bag, but
    // leave the progress at 1.
    const auto other = *std::ranges::find_if(GameGlobalData::ItemTemplates, [&](const auto& itemTemplate) {
        return !itemTemplate->ItemCraftTemplate.empty() && itemTemplate != _recipe;
    });
    for (const auto& line : other->ItemCraftTemplate)
        Give(line->ResourceID, line->Amount);
    Tap(Open(other).GetNode(), CRAFT);
    Step();
    EXPECT_EQ(Hero.ItemsBag.size(), MAX_BAG_ITEMS + 2u);
    EXPECT_EQ(quest->Progress, 1);
}

TEST_F(CraftTest, AFailedWriteNeitherPaysNorGivesTheItem) {
    GiveRecipe();
    const std::string held = HeldRows();
    const std::size_t bag = Hero.ItemsBag.size();
    // Here every update of a resource row is refused, so the craft cannot complete its payment,
    // whichever material is written first.
    Sql("Create Trigger saves.Refuse Before Update On AccountResource Begin Select Raise(Fail, 'disk full'); End");
    const UICraftDetailsPopup& popup = Open(_recipe);
    {
        const LogCapture log;
        Tap(popup.GetNode(), CRAFT);
        EXPECT_EQ(log.Errors.size(), 1u);
    }
    EXPECT_EQ(HeldRows(), held);
    EXPECT_EQ(CraftedRows(), "0");
    EXPECT_EQ(Hero.ItemsBag.size(), bag);
    // The rows alone would not show a wrong balance in memory, so the first material is compared
    // there too.
    EXPECT_EQ(Held(_recipe->ItemCraftTemplate.front()->ResourceID), _recipe->ItemCraftTemplate.front()->Amount);
}

TEST_F(CraftTest, CutOffAtAnyWriteTheSavesAreAsBefore) {
    GiveRecipe();
    const UICraftDetailsPopup& popup = Open(_recipe);
    // A craft saves the new item as well as the spent materials, so fewer than two cuts would mean
    // that part of it never ran.
    EXPECT_GE(CutAtEachWrite([&] { Tap(popup.GetNode(), CRAFT); }), 2);
}

} // namespace
