/*
 * Checks the arena from its formulas up to whole tiers. The ArenaNumbers tests compare damage,
 * health and rewards with tables; the fixture then builds a hall with plain enemies and a logging
 * HUD, and Open adds the arena manager for a chosen tier. A test wins a round by marking its
 * enemies dead with WinRound and letting time run, after which the manager moves on, pays into
 * AdventureProgressManager::ArenaReward and updates the hero's best. Tier and rewards are static
 * state, so Open sets them afresh first.
 */
#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "engine/navigation/PathGrid.h"
#include "engine/scene/Scene.h"
#include "services/Hud.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "support/GameTest.h"
#include "world/SceneFade.h"
#include "world/arena/ArenaNumbers.h"
#include "world/arena/EnvironmentArenaManager.h"
#include "world/rooms/Markers.h"

#include <limits>

namespace {

using Group = GameGlobals::EnemyDifficultyGroupDictionary;
using Resource = GameGlobals::ResourceDictionary;
// The ceiling at which damage, health and rewards stop, where int arithmetic would otherwise
// overflow.
constexpr int MOST = std::numeric_limits<int>::max();

TEST(ArenaNumbers, EnemiesGrowByRoundTierAndGroup) {
    struct Case {
        int Round, Tier;
        Group Group;
        int Damage, Health;
    };
    // At tier 1 the rows fit 1100 damage and 20000 health in round 1, with 20 and 2000 more each
    // round. Round 3 makes 1140 and 24000, which Easy cuts by 0.9 to 1026 and 21600. An unknown
    // group such as 9 gets the Medium figures, and very high tiers stop at MOST.
    for (const Case& c : {
             Case{1, 1, Group::Medium, 1100, 20000},
             Case{25, 2, Group::Boss, 2288, 147500},
             Case{3, 1, Group::Easy, 1026, 21600}, // 1140 x 0.9 is 1025.9996 in single precision
             Case{2, 1, Group::Hard, 1120, 24200},
             Case{1, 1, Group::Elite, 1100, 24000},
             Case{1, 1, static_cast<Group>(9), 1100, 20000},
             Case{1, 5'000'000, Group::Medium, MOST, MOST},
             Case{25, MOST, Group::Boss, MOST, MOST},
         }) {
        SCOPED_TRACE(testing::Message() << "round " << c.Round << " tier " << c.Tier);
        EXPECT_EQ(ArenaNumbers::EnemyDamage(c.Round, c.Tier, c.Group), c.Damage);
        EXPECT_EQ(ArenaNumbers::EnemyHealth(c.Round, c.Tier, c.Group), c.Health);
    }
}

TEST(ArenaNumbers, RoundsPayInSinglePrecisionRoundedUp) {
    struct Case {
        Resource Resource;
        int Round, Tier, Amount;
    };
    // Per round and tier the rows fit 15 gold, 0.2 gem, 2 of a material and 0.3 stone, multiplied
    // out before rounding up: stone at round 25 and tier 4 is just above 30 and pays 31, where
    // rounding first would give 8 x 4 = 32. The unknown resource 42 pays like a material, 2 x 2 x
    // 3 = 12, and the potions pay nothing.
    for (const Case& c : {
             Case{Resource::Gold, 1, 1, 15},
             Case{Resource::Gem, 1, 1, 1},
             Case{Resource::Wood, 1, 1, 2},
             Case{Resource::AlchemyStone, 1, 1, 1},
             Case{Resource::Gold, 25, 1, 375},
             Case{Resource::Gem, 25, 1, 5},
             Case{Resource::Steel, 25, 1, 50},
             Case{Resource::AlchemyStone, 25, 1, 8},
             Case{Resource::AlchemyStone, 25, 4, 31}, // 0.3 x 25 lies just above 7.5
             Case{static_cast<Resource>(42), 2, 3, 12},
             Case{Resource::HealthPotion, 25, 9, 0},
             Case{Resource::RebirthPotion, 25, 9, 0},
             Case{Resource::Gold, 25, MOST, MOST},
         }) {
        SCOPED_TRACE(testing::Message() << "resource " << static_cast<int>(c.Resource) << " round " << c.Round);
        EXPECT_EQ(ArenaNumbers::RoundReward(c.Resource, c.Round, c.Tier), c.Amount);
    }
    // 375 does not fit in the 5 that are left, so the sum stops at the limit instead of wrapping.
    EXPECT_EQ(ArenaNumbers::SaturatedSum(MOST - 5, 375), MOST);
}

/// Stands in for the heads-up display, and keeps the messages it is asked to show.
class MessageLog : public Hud {
public:
    std::vector<std::string> Messages;

    void ShowMessage(std::string text, float, float, float, float) override { Messages.push_back(std::move(text)); }
    void ExitScene() override {}
    // Returns a member because the caller gets a reference; nothing here raises the event.
    Event<>& OpenDungeonPicker(const Template<>&) override { return _closed; }

private:
    Event<> _closed;
};

/// A bare hall with four spawn points, the hero, and the arena manager.
class Arena : public GameTest {
protected:
    Arena() {
        // Every creature the arena may call, as a plain body.
        for (const auto& enemy : GameGlobalData::Enemies)
            AddAsset("templates/Enemies/" + enemy->EnemyObject + ".yaml",
                     "{extends: Enemies/Base, children: {Model: {Model: enemies/Brute}}}");
        Spawn("extends: Services");
        Spawn("extends: ObjectPooler");
        Spawn("extends: Player");
        Node& hud = Node::Create("Hud");
        hud.SetTag("UIManager");
        _hud = &hud.AddComponent<MessageLog>();
        _fade = &Spawn(R"(
components: {Canvas: {enabled: false}, SceneFade: {FadeImage: ./Black}}
children: {Black: {extends: ui/Image}})")
                     .Require<SceneFade>();
        _hall = &Spawn(R"(
children:
  Grid: {components: {PathGrid: }}
  Hero: {position: [0, 0, -6], components: {PlayerSpawnPoint: }}
  A: {position: [-4, 0, 4], components: {EnemySpawnPoint: }}
  B: {position: [0, 0, 6], components: {EnemySpawnPoint: }}
  C: {position: [4, 0, 4], components: {EnemySpawnPoint: }}
  D: {position: [6, 0, 0], components: {EnemySpawnPoint: }}
)");
    }

    EnvironmentArenaManager& Open(int tier) {
        AdventureProgressManager::CurrentArenaTier = tier;
        AdventureProgressManager::ArenaReward.clear();
        Node& node = Node::Create("Arena");
        // The callback fills in the references the manager needs; the order A to D is the index
        // order of EnemySpawnPoints.
        return node.AddComponent<EnvironmentArenaManager>([&](EnvironmentArenaManager& arena) {
            arena.PathGrid = _hall->Find("Grid")->Require<PathGrid>();
            arena.SceneFader = _fade;
            arena.PlayerSpawnPoint = _hall->Find("Hero")->Require<PlayerSpawnPoint>();
            for (const char* name : {"A", "B", "C", "D"})
                arena.EnemySpawnPoints.emplace_back(&_hall->Find(name)->Require<EnemySpawnPoint>());
        });
    }

    /// Lets the round's enemies die and waits through the count and the fade.
    static void WinRound(EnvironmentArenaManager& arena) {
        for (const Ref<Node>& enemy : arena.EnemiesOfRound(arena.CurrentRound())) {
            // Sets the flag and calls DieEnd directly, so no hit has to land and no death has to
            // play out.
            enemy->Require<EnemyAI>().IsDead = true;
            enemy->Require<EnemyBase>().DieEnd();
        }
    }

    int Reward(Resource resource) const {
        for (const auto& entry : AdventureProgressManager::ArenaReward) {
            if (entry->ResourceID == resource)
                return entry->Amount;
        }
        return 0;
    }

    MessageLog* _hud = nullptr;
    SceneFade* _fade = nullptr;
    Node* _hall = nullptr;
};

TEST_F(Arena, AWholeTierPaysEveryRoundRaisesTheBestAndOpensTheNextTier) {
    CharacterArenaDTO& best = *Hero.ArenaData;
    best.BestArenaTier = 1;
    best.BestArenaRound = 1;
    AddAsset("scenes/ArenaScene.yaml", "children: {}");
    EnvironmentArenaManager& arena = Open(1);
    Step();
    ASSERT_EQ(_hud->Messages, std::vector<std::string>{"Tier 1, Round 1 "});

    for (int round = 1; round <= 25; ++round) {
        SCOPED_TRACE(round);
        // Each round stands on its own spawn points: a pair on the second and third, others from the first on.
        const auto& enemies = arena.EnemiesOfRound(round);
        for (std::size_t copy = 0; copy < enemies.size(); ++copy) {
            // A group of two uses points B and C; any other size starts at A.
            const std::size_t point = enemies.size() == 2 ? copy + 1 : copy;
            EXPECT_NEAR(Flat(enemies[copy]->Position()).x, Flat(arena.EnemySpawnPoints[point]->GetNode().Position()).x,
                        0.01f);
        }
        EXPECT_TRUE(enemies.front()->IsActive());
        EXPECT_EQ(arena.ActiveEnemies(), int(enemies.size()));
        // Halved so that the healing at the start of the next round can be seen.
        Hero.SetCurrentHealth(Hero.MaxHealth() / 2);

        WinRound(arena);
        // 1.9 s lies just before the 2 s count ends and the further 0.2 s just past it.
        RunFor(1.9);
        EXPECT_EQ(arena.CurrentRound(), round) << "a death counts 2 s after it has played";
        RunFor(0.2);
        if (round == 25)
            break;
        EXPECT_EQ(arena.CurrentRound(), round + 1);
        EXPECT_EQ(best.BestArenaRound, round + 1);
        RunFor(0.7);
        EXPECT_EQ(_hud->Messages.back(), fmt::format("Tier 1, Round {} ", round + 1));
        EXPECT_EQ(Hero.CurrentHealth(), Hero.MaxHealth()) << "each round heals";
        for (const Ref<Node>& body : enemies)
            EXPECT_TRUE(body) << "the fallen stay where they fell";
    }

    // Rounds 1 to 25 add up to 325: 15 x 325 = 4875 gold and 2 x 325 = 650 of a material. Gems pay
    // 1 to 5 for five rounds each, 5 x 15 = 75.
    EXPECT_EQ(Reward(Resource::Gold), 4875);
    EXPECT_EQ(Reward(Resource::Gem), 75);
    for (Resource material : {Resource::Wood, Resource::Cloth, Resource::Leather, Resource::Steel})
        EXPECT_EQ(Reward(material), 650);
    // Each round is rounded up by itself, so rounds 1 to 10 give 21, 11 to 20 give 51 and 21 to 25
    // give 37, 109 together.
    EXPECT_EQ(Reward(Resource::AlchemyStone), 109);
    EXPECT_EQ(Reward(Resource::HealthPotion), 0);

    EXPECT_EQ(AdventureProgressManager::CurrentArenaTier, 2);
    EXPECT_EQ(best.BestArenaTier, 2);
    EXPECT_EQ(best.BestArenaRound, 1);
    EXPECT_EQ(Sql("Select BestArenaTier || ',' || BestArenaRound From CharacterArena"), "2,1");
    EXPECT_EQ(GameGlobals::SceneToLoad, "ArenaScene");
    Step(3);
    EXPECT_EQ(Scene::Name(), "ArenaScene") << "the next tier is the arena opened afresh";
}

TEST_F(Arena, EnemiesTakeTheArenasNumbersAndALowerTierKeepsTheBest) {
    CharacterArenaDTO& best = *Hero.ArenaData;
    // Already past tier 2, so winning a round there must change neither value.
    best.BestArenaTier = 3;
    best.BestArenaRound = 7;
    EnvironmentArenaManager& arena = Open(2);
    Step();
    // Both rounds are looked at right after opening, so the enemies of the last round must already
    // exist, with those of round 1 active and those of round 25 not.
    for (int round : {1, 25}) {
        for (const Ref<Node>& enemy : arena.EnemiesOfRound(round)) {
            const EnemyAI& ai = enemy->Require<EnemyAI>();
            EXPECT_EQ(ai.Damage(), ArenaNumbers::EnemyDamage(round, 2, ai.EnemyDifficultyGroup()));
            EXPECT_EQ(ai.MaxHealth(), ArenaNumbers::EnemyHealth(round, 2, ai.EnemyDifficultyGroup()));
            EXPECT_EQ(ai.CurrentHealth(), ai.MaxHealth());
            EXPECT_EQ(ai.PatrolPoints.size(), 4u);
            EXPECT_EQ(enemy->IsActive(), round == 1);
        }
    }
    WinRound(arena);
    RunFor(3);
    EXPECT_EQ(arena.CurrentRound(), 2);
    EXPECT_EQ(best.BestArenaTier, 3);
    EXPECT_EQ(best.BestArenaRound, 7);
    // 15 gold x round 1 x tier 2.
    EXPECT_EQ(Reward(Resource::Gold), 30);
}

} // namespace
