/*
 * Pins down the game's rules by number: how amounts and prices are rounded, how maps are laid out
 * and turned, and how items, quests and rewards are generated. Tests with a table run each row
 * through the same calls; tests of random results repeat the draw and check its spread or its
 * limits. The Generators tests first change the shared state that a generator reads, such as the
 * hero, the catalog or the settings, and then call it.
 */
#include "engine/platform/Screen.h"
#include "state/AdventureProgressManager.h"
#include "support/GameTest.h"

using namespace GameGlobals;
using Store = GameGlobalData;
using Generators = GameTest;
using testing::ElementsAre;

namespace {

std::vector<int> AmountsOf(const ResourceAmounts& list) {
    std::vector<int> amounts;
    for (const auto& entry : list)
        amounts.push_back(entry->Amount);
    return amounts;
}

/// How many rooms can be reached from this one. Marks them as it goes.
int Explore(DungeonMap& map, int x, int y) {
    // Ends the walk at blank cells and at cells already visited, so a loop in the map can't trap
    // it. At must also give NOTHING beyond the edge, as no bounds are checked here.
    if (map.At(x, y) == DungeonMap::NOTHING)
        return 0;
    // Read before the next line blanks the cell. A cell that is no room counts 0 but is still
    // walked through.
    const int here = map.IsRoom(x, y);
    map.Data[y][x] = DungeonMap::NOTHING;
    return here + Explore(map, x + 1, y) + Explore(map, x - 1, y) + Explore(map, x, y + 1) + Explore(map, x, y - 1);
}

} // namespace

TEST(Vocabulary, AmountsAreShortened) {
    // Negative numbers and those below 10,000 are written in full. From there on the text has at
    // most four digits and two decimals. The unit is picked before rounding, so 999999 becomes
    // 1000k and not 1M.
    for (const auto& [amount, text] : {std::pair{-12345, "-12,345"},
                                       {9999, "9,999"},
                                       {10000, "10k"},
                                       {12340, "12.34k"},
                                       {99999, "100k"},
                                       {150040, "150k"},
                                       {999999, "1000k"},
                                       {1234567, "1.23M"},
                                       {123456789, "123.5M"}})
        EXPECT_EQ(FormattedNumberText(amount), text);
}

TEST(Vocabulary, RangesAndAngles) {
    EXPECT_EQ(RangeMap(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(RangeMap(11, 0, 10, 100, 200), 200);
    EXPECT_EQ(RangeMap(7, 3, 3, 100, 200), 100);
    EXPECT_FLOAT_EQ(AngleOffAroundAxis(Axis::RIGHT, Axis::FORWARD, Axis::UP, false), 90);
    EXPECT_FLOAT_EQ(AngleOffAroundAxis(Axis::RIGHT, Axis::FORWARD, Axis::UP, true), -90);
}

TEST(Records, PricesRoundToEvenAndSaturate) {
    struct Case {
        int Damage, Level, Enchantments, Buy, Sell;
    };
    // Without enchantments, selling pays a fiftieth of the buying price but at least 1, with
    // halves going to the even side: 125 / 50 = 2.5 gives 2, and 175 / 50 = 3.5 gives 4. Two
    // enchantment levels add 2000 to the 20 of the fourth row.
    for (const Case& c : {Case{0, 0, 0, 0, 1},
                          {15, 1, 0, 125, 2},
                          {65, 1, 0, 175, 4},
                          {1000, 0, 2, 1000, 2020},
                          {INT_MAX, 9, INT_MAX, INT_MAX, INT_MAX}}) {
        ItemDTO item;
        item.Damage = c.Damage;
        item.ItemLevel = c.Level;
        item.Enchantment = std::make_shared<ItemEnchantmentDTO>(ItemEnchantmentDTO{.EnchantmentLevel = c.Enchantments});
        EXPECT_EQ(item.BuyPrice(), c.Buy);
        EXPECT_EQ(item.SellPrice(), c.Sell);
    }
}

TEST_F(Generators, TheResolutionLevelScalesTheScreenRoundedToEven) {
    const glm::ivec2 before = Screen::Size();
    struct Case {
        glm::ivec2 Screen;
        const char* Level;
        glm::ivec2 Drawn;
    };
    // Level 1 draws three quarters of the screen and level 2 half: 1365 * 0.75 = 1023.75 gives
    // 1024, and 765 / 2 = 382.5 gives the even 382.
    for (const Case& c : {Case{{1920, 1080}, "1", {1440, 810}},
                          {{1920, 1080}, "2", {960, 540}},
                          {{1920, 1080}, "", {1920, 1080}},
                          {{1920, 1080}, "0", {1920, 1080}},
                          {{1365, 767}, "1", {1024, 575}},
                          {{1366, 765}, "2", {683, 382}}}) {
        Screen::SetSize(c.Screen);
        Store::SettingsExtra.ExtraOption1 = c.Level;
        Store::SetResolution();
        EXPECT_EQ(Screen::Resolution(), c.Drawn) << c.Screen.x << " at level '" << c.Level << "'";
    }
    // The screen outlives this test, so both its size and its share are put back.
    Screen::SetSize(before);
    Screen::SetResolutionShare(1);
}

TEST(Layouts, EveryRoomIsReachableFromTheStart) {
    std::vector<int> rooms;
    for (const auto& [level, layouts] : BaseMapsData()) {
        for (const DungeonMap::Grid& grid : layouts) {
            DungeonMap map{grid};
            // The rows are joined into one string, so the position splits into the column by
            // remainder and the row by division.
            const int start = static_cast<int>(fmt::to_string(fmt::join(grid, "")).find(DungeonMap::START));
            rooms.push_back(Explore(map, start % DungeonMap::SIZE, start / DungeonMap::SIZE));
            // Explore blanks what it visits, so a cell still filled here can't be reached.
            EXPECT_EQ(map.Data, DungeonMap().Data);
        }
    }
    EXPECT_THAT(rooms, ElementsAre(10, 12, 14, 21, 17, 20, 23, 20, 20, 21, 20, 23, 23, 24, 25));
    AdventureProgressManager::TestMapsData();
}

TEST(Layouts, ALevelComesInTwelveForms) {
    const auto turned = AdventureProgressManager::RotateMatrixCounterClockWise(BaseMapsData().at(1)[0]);
    EXPECT_EQ(turned[0][4], DungeonMap::LEVEL_EXIT);
    EXPECT_EQ(turned[6][6], DungeonMap::START);

    std::set<DungeonMap::Grid> seen;
    // If the forms come up equally often, 300 draws miss one of twelve with a chance far below one
    // in a million.
    for (int i = 0; i < 300; ++i)
        seen.insert(AdventureProgressManager::GetCurrentMap().Data);
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(Generators, TheArenaHasAContentLevelOfItsOwn) {
    AdventureProgressManager::CurrentArea = 6;
    EXPECT_EQ(AdventureProgressManager::CalculatedLevel(), 26);
    // The area stays 6, whose first level is 5 * 5 + 1 = 26; the arena flag alone changes the
    // answer.
    AdventureProgressManager::IsInArena = true;
    EXPECT_EQ(AdventureProgressManager::CalculatedLevel(), 21);
}

TEST_F(Generators, RollsFillTheirBandAndEnchantingPastItCostsMore) {
    ItemTemplateDTO& axe = *Store::GetItemTemplate(Hero.ItemsEquipped[0]->ItemTemplateID);
    axe.BaseDamage = 100;
    axe.BaseDefense = 5;
    axe.VariancePercentMin = 0.1f;
    axe.VariancePercentMax = 0.2f;
    std::set<int> rolls;
    for (int i = 0; i < 600; ++i)
        rolls.insert(Store::GenerateItem(axe)->Damage);
    // From 10 percent below 100 to 20 percent above it is 90 to 120, which holds 31 whole numbers.
    // The 600 rolls are there to meet them all.
    EXPECT_EQ(std::tuple(*rolls.begin(), *rolls.rbegin(), rolls.size()), std::tuple(90, 120, 31u));

    const auto lowest = Store::GenerateItem(axe, true);
    EXPECT_EQ(std::pair(lowest->Damage, lowest->Defense), std::pair(90, 4));
    lowest->Damage = 100;
    Store::GenerateEnchantResources(*lowest, 3, 10);
    EXPECT_THAT(AmountsOf(Store::CurrentEnchantResourcesRequired), ElementsAre(3083, 31, 308, 308));
    EXPECT_FALSE(Store::CanEnchant());
}

TEST_F(Generators, QuestsSuitTheHeroAndNeverRepeatTheirKind) {
    CharacterDTO& hero = *Hero.BaseData;
    hero.Level = 20;
    // With area 11 unlocked the quests stay in area 10 and reach up to level 5, even though
    // UnlockedLevel is 2.
    for (const auto& [unlocked, area, level, containers, factor] : {std::tuple{3, 3, 2, 20, 2}, {11, 10, 5, 35, 4}}) {
        hero.UnlockedArea = unlocked;
        hero.UnlockedLevel = 2;
        for (int i = 0; i < 100; ++i) {
            const QuestDictionary before = Store::CharacterQuests.back()->QuestID;
            const CharacterQuestDTO quest = *Store::GenerateNewCharacterQuest(hero);
            ASSERT_EQ(Store::CharacterQuests.size(), 1u);
            ASSERT_NE(quest.QuestID, before);
            if (quest.QuestID == QuestDictionary::SearchForSupplies) {
                EXPECT_EQ(quest.Required, containers);
            } else if (quest.QuestID == QuestDictionary::TheHunt) {
                const auto enemy = RequireRecord(Store::Enemies, &EnemyDTO::ID, quest.EnemyID);
                EXPECT_THAT(ContentLevel(area, level) - enemy->CalculatedLevel(), testing::AnyOf(0, 1));
                // The base count of the enemy's group times the factor: group 2 in area 3 asks for
                // 2 * 8 = 16.
                EXPECT_EQ(quest.Required,
                          factor * (std::array{10, 8, 5, 5}).at(static_cast<int>(enemy->EnemyDifficultyGroupID) - 1));
            } else if (quest.QuestID == QuestDictionary::Craftsman) {
                const auto item = Store::GetItemTemplate(quest.ItemTemplateID);
                EXPECT_THAT(std::min(area, 5) - item->Tier, testing::AnyOf(0, 1));
                EXPECT_EQ(quest.Required, (std::array{3, 3, 2, 2, 1}).at(item->Tier - 1));
            } else {
                EXPECT_TRUE(quest.Area == area && quest.Level >= 1 && quest.Level <= level);
                // One minute plus one per level, in seconds, up to five minutes: levels 4 and 5
                // both give 300.
                EXPECT_EQ(quest.Required, std::min(60 + 60 * quest.Level, 300));
            }
        }
    }
}

TEST_F(Generators, RewardsFollowTheQuest) {
    const auto reward = [](const CharacterQuestDTO& quest) {
        Store::GenerateQuestReward(quest);
        return AmountsOf(Store::CurrentQuestReward);
    };
    using enum QuestDictionary;
    Hero.BaseData->UnlockedArea = 11;
    EXPECT_THAT(reward({.QuestID = SearchForSupplies, .Required = 35}), ElementsAre(14700, 14));
    EXPECT_THAT(reward({.QuestID = TheHunt, .Area = 2, .Level = 1}), ElementsAre(4500, 12));
    EXPECT_THAT(reward({.QuestID = Runner, .Area = 1, .Level = 3}), ElementsAre(1950, 4));

    ItemTemplateDTO& order = *Store::ItemTemplates.front();
    order.ItemLevel = 4;
    order.ItemCraftTemplate = {
        std::make_shared<ItemCraftTemplateDTO>(ItemCraftTemplateDTO{order.ID, ResourceDictionary::Gold, 50})};
    // The gold is twice what three pieces cost, 2 * 3 * 50 = 300; the 12 equals three pieces times
    // item level 4.
    EXPECT_THAT(reward({.QuestID = Craftsman, .Required = 3, .ItemTemplateID = order.ID}), ElementsAre(300, 12));

    // The rate per level drops between neighbours: 1200 at level 10 but 1100 at 11, and 2000 at 50
    // but 1020 at 51, so level 51 earns less than level 50.
    for (const auto& [level, experience] :
         {std::pair{10, 12000}, {11, 12100}, {30, 72000}, {50, 100000}, {51, 52020}}) {
        Hero.BaseData->Level = level;
        EXPECT_EQ(Store::GetCurrentQuestExpReward(), experience);
    }
}
