#include "world/traps/Trap.h"
#include "combat/CombatTest.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"
#include "state/AdventureProgressManager.h"
#include "support/SoundLog.h"

namespace {

/// The Prison's spikes under the hero's feet, striking every three seconds: their points come up 0.6 s into a strike.
class TrapTest : public CombatTest {
protected:
    static constexpr double STRIKE_TO_DAMAGE = 0.6;

    TrapTest() {
        AdventureProgressManager::CurrentArea = 3;
        AdventureProgressManager::CurrentLevel = 2;
        _trap = &Spawn("{extends: Levels/SpikeTrap, AttackDelay: 0, IdleTime: 3}").Require<Trap>();
        _harm = _trap->GetNode().Find("**/Harm");
        Step();
    }
    ~TrapTest() override { AdventureProgressManager::Reset(); }

    /// The strikes heard over that long.
    int StrikesIn(double seconds) {
        RunFor(seconds);
        return static_cast<int>(std::ranges::count(_sounds.Take(), "traps/SpikesStrike"));
    }

    SoundLog _sounds;
    Trap* _trap = nullptr;
    Node* _harm = nullptr;
};

TEST_F(TrapTest, ItStrikesOnItsRhythmOnlyWhileTimeRunsAndStartsAgainWhenItsRoomIsShown) {
    EXPECT_EQ(StrikesIn(3 + STRIKE_TO_DAMAGE - 0.1), 0) << "the first wait is a whole one";
    EXPECT_EQ(StrikesIn(0.2), 1);
    EXPECT_EQ(StrikesIn(3), 1);

    Time::SetScale(0);
    EXPECT_EQ(StrikesIn(10), 0) << "nothing strikes under a window";
    Time::SetScale(1);

    // Shown again, the wait begins anew rather than going on from where it was.
    RunFor(1);
    _sounds.Take();
    _trap->GetNode().SetActive(false);
    RunFor(1);
    _trap->GetNode().SetActive(true);
    EXPECT_EQ(StrikesIn(3 + STRIKE_TO_DAMAGE - 0.1), 0);
    EXPECT_EQ(StrikesIn(0.2), 1);
}

TEST_F(TrapTest, ItsPointsHurtTheHeroStandingOnItByTheDepthOfThePlace) {
    ASSERT_EQ(AdventureProgressManager::CalculatedLevel(), 12);
    const int blow = _trap->BaseDamage * 12;
    const int cost = std::max(1, std::clamp(blow - Hero.Defense(), RoundToInt(0.05f * blow), blow));
    const int before = Hero.CurrentHealth();

    EXPECT_TRUE(RunUntil([&] { return Hero.CurrentHealth() < before; }, 4));
    EXPECT_EQ(before - Hero.CurrentHealth(), cost);
    RunFor(1);
    EXPECT_EQ(before - Hero.CurrentHealth(), cost) << "one strike, one wound";
}

// The strike starts over from its idle pose when the room is shown again, and would never send the end of its blow.
TEST_F(TrapTest, ARoomLeftInMidStrikeIsFoundAgainWithoutTheBlowStanding) {
    CharacterMover& hero = Avatar->GetNode().Require<CharacterMover>();
    hero.PlaceOn({10, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return _harm->IsActive(); }, 4));
    _trap->GetNode().SetActive(false);
    hero.PlaceOn({0, 0, 0});
    RunFor(1);
    const int before = Hero.CurrentHealth();
    _trap->GetNode().SetActive(true);
    RunFor(1);
    EXPECT_FALSE(_harm->IsActive());
    EXPECT_EQ(Hero.CurrentHealth(), before);
}

} // namespace
