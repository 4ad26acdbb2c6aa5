/*
 * Rolls loot 200 times per case and checks bounds that hold for each roll, or the results seen
 * over all of them. Tests that fill a container start each roll with a new one or with its items
 * cleared, so earlier loot takes no room from later rolls. Where a result has to turn up, the test
 * relies on 200 rolls being enough.
 */
#include "props/LootContainer.h"
#include "state/AdventureProgressManager.h"
#include "support/GameTest.h"

namespace {

using Group = GameGlobals::EnemyDifficultyGroupDictionary;
using Resource = GameGlobals::ResourceDictionary;

constexpr int ROLLS = 200;

class LootContainerTest : public GameTest {
protected:
    LootContainer& NewContainer(std::string_view fields = "") {
        return Spawn(fmt::format("components: {{LootContainer: {{{}}}}}", fields)).Require<LootContainer>();
    }
};

TEST_F(LootContainerTest, ABossesDropIsFullAtTenAndHoldsWhatItsRollsAllow) {
    for (int roll = 0; roll < ROLLS; ++roll) {
        LootContainer& drop = NewContainer();
        drop.GenerateItems(4, 30, true);
        drop.GenerateResourcesEnemy(Group::Boss, 10);
        EXPECT_LE(drop.CurrentCapacity(), GameGlobals::LOOT_CONTAINER_MAX_CAPACITY);
        // The resources come second and have to fit into the room that the four items leave.
        ASSERT_EQ(drop.Items.size(), 4u);
        for (const auto& item : drop.Items) {
            // Level 30 allows normal items of 23 to 26; rare ones are free of that range.
            EXPECT_TRUE(item->IsRare || (item->ItemLevel >= 23 && item->ItemLevel <= 26)) << item->Name;
            EXPECT_EQ(item->ItemLocationID, GameGlobals::ItemLocationDictionary::None);
            EXPECT_TRUE(item->CharacterID.empty());
        }
        drop.GetNode().DestroyNow();
    }
}

TEST_F(LootContainerTest, RareItemsComeOnlyWhereTheyMayAndOnlyAboveTheNormalLevels) {
    struct Case {
        int Level;
        bool CanDropRare;
        bool MayBeRare;
    };
    for (const Case& rolls : {Case{25, true, false}, Case{30, false, false}, Case{30, true, true}}) {
        LootContainer& drop = NewContainer();
        int rares = 0;
        for (int roll = 0; roll < ROLLS; ++roll) {
            drop.GenerateItems(1, rolls.Level, rolls.CanDropRare);
            rares += drop.Items.back()->IsRare;
            drop.Items.clear();
        }
        // Even at a chance of 5 percent, 200 rolls without a rare item would come up fewer than 4
        // times in 100000.
        EXPECT_EQ(rares > 0, rolls.MayBeRare) << rolls.Level << (rolls.CanDropRare ? " with rares" : "");
    }
}

TEST_F(LootContainerTest, AGemCasketHoldsOneHeapOfGemsTrebledOnHard) {
    AdventureProgressManager::CurrentGameDifficulty = GameGlobals::GameDiffcultyLevels::Hard;
    std::set<int> amounts;
    for (int roll = 0; roll < ROLLS; ++roll) {
        LootContainer& casket = NewContainer("IsGemContainer: true, GemsMinQuantity: 2, GemsMaxQuantity: 4");
        casket.GenerateItems(3, 5, true);
        casket.GenerateResourcesEnvironment(5);
        // The three items asked for are not added; the heap of gems is the one thing held.
        ASSERT_EQ(casket.CurrentCapacity(), 1);
        EXPECT_EQ(casket.Resources.front()->ResourceID, Resource::Gem);
        amounts.insert(casket.Resources.front()->Amount);
        casket.GetNode().DestroyNow();
    }
    // 2, 3 and 4 gems times 3; each amount has to come up at least once.
    EXPECT_THAT(amounts, testing::ElementsAre(6, 9, 12));
}

TEST_F(LootContainerTest, AmountsSpreadByTheirSize) {
    struct Case {
        int Base, Least, Most;
    };
    for (const Case& spread : {Case{1, 1, 1}, Case{2, 2, 2}, Case{5, 4, 6}, Case{10, 7, 10}, Case{25, 17, 25}}) {
        std::set<int> seen;
        for (int roll = 0; roll < ROLLS; ++roll)
            seen.insert(LootContainer::ApplyModifier(spread.Base));
        // A set is sorted, so its ends are the least and the most seen. Both must occur, so too
        // narrow a spread fails as well as too wide a one.
        EXPECT_EQ(*seen.begin(), spread.Least) << spread.Base;
        EXPECT_EQ(*seen.rbegin(), spread.Most) << spread.Base;
    }
}

TEST_F(LootContainerTest, ARowWithoutChanceNeverDrops) {
    // The rows are pointers, so this changes the shared table itself. A draw of exactly 0 must not
    // pass against a chance of 0.
    for (const auto& row : GameGlobalData::ResourceDropChance)
        row->DropChance = 0;
    for (int roll = 0; roll < ROLLS; ++roll) {
        LootContainer& drop = NewContainer();
        drop.GenerateResourcesEnemy(Group::Boss, 3);
        EXPECT_THAT(drop.Resources, testing::IsEmpty());
        drop.GetNode().DestroyNow();
    }
}

} // namespace
