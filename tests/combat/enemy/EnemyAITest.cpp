/*
 * Puts enemies near the hero and steps the game to check how they fight, patrol, die and heal. A
 * typical test adds an enemy, switches its fight mode or deals it a blow, and then waits with
 * RunUntil or RunFor, as attacks land from the animation and not at the call. Some tests first
 * hide the hero's collider, so that an enemy engages for the reason under test and not because it
 * noticed him.
 */
#include "combat/CombatTest.h"
#include "combat/enemy/EnemyHooks.h"
#include "combat/skills/TargetableObject.h"
#include "engine/navigation/PathMover.h"
#include "props/LootContainer.h"
#include "state/AdventureProgressManager.h"
#include "support/SoundLog.h"

namespace {

using Group = GameGlobals::EnemyDifficultyGroupDictionary;

class EnemyAITest : public CombatTest {
protected:
    /// So that no enemy notices him unless it is told to.
    void HideHero() { Avatar->GetNode().GetComponentInChildren<EnemyCollider>()->GetNode().SetActive(false); }

    // Goes through GetHit with exactly the health left and a modifier of 1, so that rewards, loot
    // and listeners follow as from a fatal blow in play.
    static void Kill(EnemyAI& enemy) { enemy.GetHit({enemy.CurrentHealth(), false, 1}); }

    /// High enough that no reward below reaches the next level.
    void RaiseHeroTo(int level) {
        Hero.BaseData->Level = level;
        Hero.BaseData->Experience = 0;
    }
};

TEST_F(EnemyAITest, StrikesTheHeroFromItsAnimationAfterTheDelay) {
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 2}, 1000, 40);
    Step();
    SoundLog sounds;
    brute.ActivateAIFightMode();
    const int health = Hero.CurrentHealth();

    ASSERT_TRUE(RunUntil([&] { return brute.IsAttacking(); }, brute.AttackDelay + 1));
    EXPECT_EQ(Hero.CurrentHealth(), health) << "the blow waits for the swing";
    ASSERT_TRUE(RunUntil([&] { return Hero.CurrentHealth() < health; }, 3));
    EXPECT_TRUE(brute.IsAttacking()) << "it lands within the attack";
    EXPECT_THAT(sounds.Take(),
                testing::IsSupersetOf({testing::StartsWith("enemies/Brute/Engage"),
                                       testing::StartsWith("enemies/Brute/Attack"), testing::StartsWith("hero/Hit")}));
    EXPECT_TRUE(RunUntil([&] { return !brute.IsAttacking(); }, 3)) << "leaving the attack state ends the attack";
}

TEST_F(EnemyAITest, SentBackToPatrolInTheMiddleOfAnAttackWalksAgain) {
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 2}, 1000, 1, {{6, 0, 9}, {-6, 0, 9}});
    Step();
    brute.ActivateAIFightMode();
    ASSERT_TRUE(RunUntil([&] { return brute.IsAttacking(); }, brute.AttackDelay + 1));
    Step(3); // Into the swing, where it stands its ground.

    HideHero();
    brute.DeactivateAIFightMode();
    // Measured from where the attack left it, so that the distance is walked after the return to
    // patrol.
    const Vec3 before = brute.GetNode().Position();
    RunFor(3);
    EXPECT_TRUE(brute.IsInPatrolMode());
    EXPECT_GT(glm::distance(brute.GetNode().Position(), before), 1.5f);
}

TEST_F(EnemyAITest, WithFewerThanTwoPatrolPointsItStandsStill) {
    HideHero();
    for (const std::vector<Vec3>& points : {std::vector<Vec3>{}, {{4, 0, 6}}}) {
        EnemyAI& rat = AddEnemy("GaolRat", {3, 0, 3}, 100, 1, points);
        RunFor(4);
        // Asks for patrol outright as well, since that call must not set it walking either.
        rat.DeactivateAIFightMode();
        RunFor(1);
        EXPECT_LT(glm::distance(rat.GetNode().Position(), Vec3(3, 0, 3)), 0.05f) << points.size() << " points";
        rat.GetNode().DestroyNow();
    }
}

TEST_F(EnemyAITest, APatrollingEnemyThatSeesTheHeroCloseByEngages) {
    EnemyAI& near = AddEnemy("Wretch", {0, 0, 5}, 1000, 1, {{3, 0, 7}, {-3, 0, 7}});
    EnemyAI& far = AddEnemy("Wretch", {0, 0, 12}, 1000, 1, {{3, 0, 14}, {-3, 0, 14}});
    RunFor(1);
    EXPECT_FALSE(near.IsInPatrolMode());
    EXPECT_TRUE(far.IsInPatrolMode()) << "beyond the hero's presence";
}

TEST_F(EnemyAITest, NothingAttacksADeadHero) {
    Hero.BaseData->IsDead = true;
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 2});
    Step();
    brute.ActivateAIFightMode();
    EXPECT_FALSE(RunUntil([&] { return brute.IsAttacking(); }, brute.AttackDelay + 3));
}

TEST_F(EnemyAITest, AHitWhilePatrollingEngagesAndTheFirstBlowWaits) {
    HideHero();
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 2}, 1000, 1);
    Step();
    brute.GetHit({300, false, 0.5f});
    // 300 at a modifier of 0.5 takes 150 from 1000.
    EXPECT_EQ(brute.CurrentHealth(), 850);
    EXPECT_FALSE(brute.IsInPatrolMode());
    RunFor(brute.AttackDelay * 0.8);
    EXPECT_FALSE(brute.IsAttacking());
}

TEST_F(EnemyAITest, AKillIsWorthTheSquareOfLevelTimesRank) {
    struct Case {
        Group Rank;
        int Area, Level, Experience;
    };
    // The rewards are the squares of 6, 24 and 100.
    for (const Case& kill :
         {Case{Group::Easy, 1, 1, 36}, Case{Group::Hard, 1, 3, 576}, Case{Group::Boss, 2, 5, 10000}}) {
        // Experience goes back to zero here, so each case compares one kill's reward and not a
        // running sum.
        RaiseHeroTo(60);
        AdventureProgressManager::CurrentArea = kill.Area;
        AdventureProgressManager::CurrentLevel = kill.Level;
        EnemyAI& enemy = AddEnemy("Wretch", {2, 0, 4});
        // AddEnemy sets enemies up as Easy, so the rank under test needs this second call.
        enemy.SetUpEnemyParameters("Wretch", 10, 50, 0, kill.Rank);
        Kill(enemy);
        EXPECT_EQ(Hero.BaseData->Experience, kill.Experience) << static_cast<int>(kill.Rank);
        EXPECT_TRUE(enemy.IsDead);
        EXPECT_FALSE(enemy.TargetableObject().IsTargetable);
    }
}

TEST_F(EnemyAITest, ExperienceBeyondCountingSaturates) {
    RaiseHeroTo(1);
    AdventureProgressManager::IsInArena = true;
    // A million squared is 10^12, far above the 2,147,483,647 a 32-bit int can hold. A reward that
    // wrapped round could leave the hero at a low level or with negative experience, which the two
    // checks rule out.
    AdventureProgressManager::CurrentArenaTier = 1'000'000;
    Kill(AddEnemy("Brute", {2, 0, 4}));
    EXPECT_GT(Hero.BaseData->Level, 200) << "a full count of experience";
    EXPECT_GE(Hero.BaseData->Experience, 0);
}

TEST_F(EnemyAITest, ALootRollWithoutACandidateDropsNothingAndTheEnemyStillDies) {
    // The round with candidates must come first: the other strips the item and resource tables,
    // and the loop does not put them back.
    for (const bool hasCandidates : {true, false}) {
        if (!hasCandidates) {
            for (const auto& item : GameGlobalData::ItemTemplates)
                item->CanDrop = 0;
            GameGlobalData::ResourceDropChance.clear();
        }
        EnemyAI& enemy = AddEnemy("Wretch", {2, 0, 4});
        enemy.SetUpEnemyParameters("Wretch", 10, 50, 1, Group::Elite);
        int deaths = 0;
        enemy.onDie.AddListener(Room, [&](EnemyAI&) { ++deaths; });
        Kill(enemy);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(enemy.IsDead);
        const auto drops = Room->GetComponentsInChildren<LootContainer>();
        EXPECT_EQ(drops.size(), hasCandidates ? 1 : 0) << "with candidates: " << hasCandidates;
        // Otherwise the first round's container would be counted in the second.
        for (LootContainer* drop : drops)
            drop->GetNode().DestroyNow();
    }
}

TEST_F(EnemyAITest, AHeroWhoEntersARoomAgainHearsEachDeathOnce) {
    EnemyAI& first = AddEnemy("Wretch", {-3, 0, 6});
    EnemyAI& second = AddEnemy("Wretch", {3, 0, 9});
    const std::vector<Ref<Node>> room{first.GetNode(), second.GetNode()};
    Avatar->PopulateRoomEnemies(room);
    // Whoever hears of the first one's death after the hero takes it up again, so that a second hearing by the hero
    // would show: it would let it go once more.
    first.onDie.AddListener(Room, [&] { Avatar->LockUnlockEnemy(); });
    Avatar->LeaveRoom();
    // Locking is refused while the hero is leaving a room, so the flag is cleared as he comes back
    // in.
    Avatar->IsLeavingRoom = false;
    Avatar->PopulateRoomEnemies(room);
    Step();

    Avatar->LockUnlockEnemy();
    ASSERT_EQ(Avatar->LockTargetEnemy(), &first) << "the closer one";
    // Tells of a death without killing, so the first enemy can still be locked on afterwards.
    first.onDie.Raise(first);
    EXPECT_EQ(Avatar->LockTargetEnemy(), &first);
    // From here a real death is tested, and the listener that takes the lock up again would
    // disturb it.
    first.onDie.RemoveListeners(Room);

    Kill(first);
    EXPECT_EQ(Avatar->LockTargetEnemy(), &second) << "the lock passes on to the living";
    EXPECT_THAT(Avatar->TargetableEnemies(), testing::ElementsAre(&second));
}

TEST_F(EnemyAITest, HealingStopsAtTheMaximumAndIsHeard) {
    EnemyAI& flagellant = AddEnemy("Flagellant", {2, 0, 4}, 200);
    int heard = 0;
    flagellant.onGetHit.AddListener(Room, [&](EnemyAI&) { ++heard; });
    flagellant.GetHit({150, false, 1});
    flagellant.Heal(0.25f);
    // 200 - 150 leaves 50, and a quarter of the maximum adds 50. The next heal would add 180 to
    // reach 280 and is cut to 200.
    EXPECT_EQ(flagellant.CurrentHealth(), 100);
    flagellant.Heal(0.9f);
    EXPECT_EQ(flagellant.CurrentHealth(), 200);
    // One hit and two heals: healing raises the same event as a hit.
    EXPECT_EQ(heard, 3);
}

} // namespace
