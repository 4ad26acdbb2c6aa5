/*
 * Plays short fights in a simulated room and checks what a skill does between the blow and the end
 * of its effect. Some tests hand an effect straight to an enemy's SkillEffectManager or to a
 * target; others have the hero or an enemy attack, so that projectiles, damage areas and pools
 * take part. Time moves when a test calls Step, RunFor or RunUntil, so a state is read after the
 * call that lets it come about. Enemies start with 1000 health unless a test gives another figure,
 * and expected health is counted down from there.
 */
#include "combat/CombatTest.h"
#include "combat/enemy/EnemyAnimationController.h"
#include "combat/enemy/EnemyHooks.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/pool/WorldText.h"
#include "combat/skills/Projectile.h"
#include "combat/skills/TargetableObject.h"
#include "engine/animation/Animator.h"

namespace {

using Effect = GameGlobals::SkillEffectTypes;

/// Deliveries of the hero's that no class has, each leaving an effect at every hit.
constexpr std::string_view TEST_SKILLS = R"(
BurningBlast:
  components:
    SkillTemplate: {SkillType: RangedImmidiate, TargetRangedEffect: effects/pooled/FireBlast,
                    PlayerSkillEffect: SkillEffects/Burn}
Volley:
  components:
    SkillTemplate: {SkillType: RangedProjectile, ProjectileStartPattern: Volley, NumberOfProjectiles: 3,
                    ProjectilePrefab: projectiles/Arrow}
)";

// The constructor registers TEST_SKILLS as a template set before a test body runs, which lets
// ChooseSkill take "Test/BurningBlast" and "Test/Volley" by name. It also hides the hero, so the
// tests that need a fighting enemy call ActivateAIFightMode themselves.
class SkillTest : public CombatTest {
protected:
    SkillTest() {
        AddAsset("templates/Test/Skills.set.yaml", TEST_SKILLS);
        HideHero();
    }

    // Switches off the whole node that carries the hero's EnemyCollider, not just the component. A
    // later lookup has to ask for inactive nodes too, as the bow test does with Search::All.
    void HideHero() { Avatar->GetNode().GetComponentInChildren<EnemyCollider>()->GetNode().SetActive(false); }

    /// A skill whose effect always takes, of the given strength.
    std::shared_ptr<CharacterSkillCompleteDTO> SureSkill(float share = 0.1f) const {
        // A duration of 3 with an interval of 1 gives three ticks, and share is the part of the
        // blow's damage that each tick takes. With the default of 0.1 a blow of 200 is followed by
        // three ticks of 20.
        auto skill = BasicAttack();
        skill->EffectChance = 1;
        skill->EffectDuration = 3;
        skill->EffectDOTInterval = 1;
        skill->EffectDOTDamagePercent = share;
        return skill;
    }

    // Builds the effect without a skill or a blow, so the damage that its shares refer to is given
    // here. With 100 damage and a share of 0.3 a tick costs 30 health. For Slow and Curse the same
    // share is what they take off the speed or the damage modifier.
    static PlayerSkillEffect MakeEffect(Effect type, float share, int damage = 100) {
        PlayerSkillEffect effect{type};
        effect.Damage = damage;
        effect.Duration = 3;
        effect.DOTInterval = 1;
        effect.DOTDamagePercent = share;
        return effect;
    }

    // Slowing and holding both show in this one animator parameter: 1 is the normal pace, 0.7 is
    // slowed by 0.3, and 0 is held.
    static float AnimationSpeed(const EnemyAI& enemy) {
        return enemy.GetNode().Require<Animator>().GetFloat("AnimationSpeed");
    }
};

TEST_F(SkillTest, EachEffectHoldsUntilItExpires) {
    // Speed, Modifier and IsHeld are expected while the effect lasts; Ticks is the total over its
    // whole life.
    struct Case {
        Effect Type;
        float Speed, Modifier;
        bool IsHeld;
        int Ticks;
    };
    // Each effect is made with a share of 0.3. Slow therefore leaves a speed of 1 - 0.3 = 0.7 and
    // Curse a damage modifier of 0.7, while Paralize and Freeze stop the enemy altogether,
    // whatever the share.
    for (const Case& effect : {Case{Effect::Burn, 1, 1, false, 3}, Case{Effect::Poison, 1, 1, false, 3},
                               Case{Effect::Slow, 0.7f, 1, false, 0}, Case{Effect::Paralize, 0, 1, true, 0},
                               Case{Effect::Freeze, 0, 1, true, 0}, Case{Effect::Curse, 1, 0.7f, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(effect.Type));
        EnemyAI& enemy = AddEnemy("Wretch", {3, 0, 8});
        SkillEffectManager& manager = enemy.GetNode().Require<SkillEffectManager>();
        manager.ApplyEffect(MakeEffect(effect.Type, 0.3f));
        // Two seconds lie inside the effect's three; the further 1.5 below bring the total to 3.5,
        // past its end, so both halves of the test have some margin.
        RunFor(2);
        EXPECT_FLOAT_EQ(AnimationSpeed(enemy), effect.Speed);
        EXPECT_EQ(enemy.IsParalized, effect.IsHeld);
        EXPECT_FLOAT_EQ(enemy.GetNode().Require<SkillCasterEnemy>().DamageModifier, effect.Modifier);

        RunFor(1.5);
        EXPECT_THAT(enemy.ActiveSkillEffects(), testing::IsEmpty());
        EXPECT_FLOAT_EQ(AnimationSpeed(enemy), 1);
        EXPECT_FALSE(enemy.IsParalized);
        EXPECT_FLOAT_EQ(enemy.GetNode().Require<SkillCasterEnemy>().DamageModifier, 1);
        // Burn and Poison end at 1000 - 3 * 30 = 910. The other four must leave the health at
        // 1000.
        EXPECT_EQ(enemy.CurrentHealth(), 1000 - effect.Ticks * 30);
        // Removed at once, because the next case puts its enemy on the same spot.
        enemy.GetNode().DestroyNow();
    }
}

// The curse of 0.4 leaves the enemy a damage modifier of 0.6, and the burn's ticks are scaled by
// it although the hero caused them: 100 * 0.1 * 0.6 = 6. In 1.2 seconds just one tick falls due.
TEST_F(SkillTest, ACurseWeakensTheTicksOfABurnOnTheSameEnemy) {
    EnemyAI& enemy = AddEnemy("Wretch", {3, 0, 8});
    SkillEffectManager& manager = enemy.GetNode().Require<SkillEffectManager>();
    manager.ApplyEffect(MakeEffect(Effect::Curse, 0.4f));
    manager.ApplyEffect(MakeEffect(Effect::Burn, 0.1f));
    RunFor(1.2);
    EXPECT_EQ(enemy.CurrentHealth(), 1000 - 6);
}

// The slow comes second and would set the speed to 0.7 if the latest effect simply won. The hold
// has to go on giving 0.
TEST_F(SkillTest, HeldBeatsSlowedWhateverTheOrder) {
    EnemyAI& enemy = AddEnemy("Wretch", {3, 0, 8});
    SkillEffectManager& manager = enemy.GetNode().Require<SkillEffectManager>();
    manager.ApplyEffect(MakeEffect(Effect::Paralize, 0));
    manager.ApplyEffect(MakeEffect(Effect::Slow, 0.3f));
    Step();
    EXPECT_FLOAT_EQ(AnimationSpeed(enemy), 0);
    // No step follows, so the reset itself must restore speed and freedom instead of leaving that
    // to the next update.
    manager.ResetEffects();
    EXPECT_FLOAT_EQ(AnimationSpeed(enemy), 1);
    EXPECT_FALSE(enemy.IsParalized);
}

// The freeze lasts three seconds. The first two are spent held, where a drift below 0.05 is
// allowed for; the next three reach second five, which leaves about two seconds of free movement
// to cover more than one metre.
TEST_F(SkillTest, AHeldEnemyStandsStillWhileItChases) {
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 9});
    Step();
    brute.ActivateAIFightMode();
    brute.GetNode().Require<SkillEffectManager>().ApplyEffect(MakeEffect(Effect::Freeze, 0));
    Step();
    const Vec3 before = brute.GetNode().Position();
    RunFor(2);
    EXPECT_LT(glm::distance(brute.GetNode().Position(), before), 0.05f);
    RunFor(3);
    EXPECT_GT(glm::distance(brute.GetNode().Position(), before), 1) << "free again, it comes on";
}

// The blow of 1000 takes exactly the full health while a hold and a burn are both running. Death
// must lift the hold at the next step, and the health must stay at 0 though the burn had ticks to
// come.
TEST_F(SkillTest, EffectsExpireOnADeadEnemyAndNeverHoldUpItsDeath) {
    EnemyAI& enemy = AddEnemy("Wretch", {3, 0, 8});
    bool isGone = false;
    enemy.EnemyBase().onEnemyDeadFinished.AddListener(Room, [&] { isGone = true; });
    SkillEffectManager& manager = enemy.GetNode().Require<SkillEffectManager>();
    manager.ApplyEffect(MakeEffect(Effect::Paralize, 0));
    manager.ApplyEffect(MakeEffect(Effect::Burn, 0.1f));
    Step();
    enemy.GetHit({1000, false, 1});
    ASSERT_TRUE(enemy.IsDead);
    Step();
    EXPECT_FLOAT_EQ(AnimationSpeed(enemy), 1) << "the dead are held by nothing";
    EXPECT_FALSE(enemy.IsParalized);

    // The limit of 2.5 seconds is shorter than the three that the effects last, so a death that
    // waited for them to run out would fail here.
    EXPECT_TRUE(RunUntil([&] { return isGone; }, 2.5));
    RunFor(2);
    EXPECT_THAT(enemy.ActiveSkillEffects(), testing::IsEmpty());
    EXPECT_EQ(enemy.CurrentHealth(), 0) << "no ticks on the dead";
}

TEST_F(SkillTest, StealsGoToTheHeroOnceAndOnlyFromEnemies) {
    // Life and Mana are the shares put into the effect; Health and ManaGained are what the hero
    // should gain from one application.
    struct Case {
        Effect Type;
        float Life, Mana;
        int Health, ManaGained;
    };
    const int maxMana = Hero.MaxMana();
    // The basis of the mana share differs by type. ManaSteal alone gives a tenth of the hero's
    // maximum mana, whereas LifeAndManaSteal gives a tenth of the 100 damage, which is 10. Life is
    // taken from the damage in both life cases: 0.2 * 100 = 20.
    for (const Case& steal :
         {Case{Effect::LifeSteal, 0.2f, 0, 20, 0}, Case{Effect::ManaSteal, 0, 0.1f, 0, RoundToInt(0.1f * maxMana)},
          Case{Effect::LifeAndManaSteal, 0.2f, 0.1f, 20, 10}}) {
        SCOPED_TRACE(static_cast<int>(steal.Type));
        PlayerSkillEffect effect = MakeEffect(steal.Type, 0);
        effect.LifeStealPercent = steal.Life;
        effect.ManaStealPercent = steal.Mana;
        // Starting from 1 health and 0 mana leaves room for the gain, so the maximum does not cut
        // it short, and undoes what the previous case gave.
        Hero.SetCurrentHealth(1);
        Hero.SetCurrentMana(0);
        EnemyAI& enemy = AddEnemy("Wretch", {3, 0, 8});
        effect.ApplyTo(Avatar->TargetableObject());
        EXPECT_EQ(Hero.CurrentHealth(), 1) << "the hero has nothing to steal from";
        effect.ApplyTo(enemy.TargetableObject());
        EXPECT_EQ(Hero.CurrentHealth(), 1 + steal.Health);
        EXPECT_EQ(Hero.CurrentMana(), steal.ManaGained);
        // A steal is done the moment it is applied and leaves no running effect behind that could
        // pay out again.
        EXPECT_THAT(enemy.ActiveSkillEffects(), testing::IsEmpty());
    }
}

// The second enemy stands about 1.3 metres from the first. Both must take the same blow from the
// area and then carry a burn of their own.
TEST_F(SkillTest, EveryVictimOfADamageAreaTakesTheTicksOfItsOwnEffect) {
    EnemyAI& aimedAt = AddEnemy("Wretch", {0, 0, 5});
    EnemyAI& beside = AddEnemy("Wretch", {1.2f, 0, 5.5f});
    Step(2);
    ASSERT_EQ(Avatar->CurrentFightEnemy(), &aimedAt);
    ChooseSkill(SureSkill(), "Test/BurningBlast");
    // The wait watches the enemy that is not aimed at, since a loss of health there proves that
    // the area reached it. StartAttacking is repeated at each check until that happens.
    ASSERT_TRUE(RunUntil(
        [&] {
            Avatar->StartAttacking();
            return beside.CurrentHealth() < 1000;
        },
        3));
    Avatar->StopAttacking();
    RunFor(0.1);
    const int afterBlast = aimedAt.CurrentHealth();
    ASSERT_EQ(beside.CurrentHealth(), afterBlast) << "one blow each";
    ASSERT_EQ(aimedAt.ActiveSkillEffects().size(), 1u);
    ASSERT_EQ(beside.ActiveSkillEffects().size(), 1u);

    RunFor(3.5);
    // A tick is a tenth of what the blow really took, rounded. A blow of 200 leaves 800, makes
    // each tick 20 and ends at 740. The 3.5 seconds before this cover all three ticks.
    const int tick = RoundToInt(0.1f * static_cast<float>(1000 - afterBlast));
    EXPECT_EQ(aimedAt.CurrentHealth(), afterBlast - 3 * tick);
    EXPECT_EQ(beside.CurrentHealth(), afterBlast - 3 * tick);
}

// The arrows are counted and measured in the moment they appear, before they have flown or struck,
// and then followed until the target loses health.
TEST_F(SkillTest, AVolleyFansOutAndItsArrowsStrikeTheTarget) {
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 8});
    Step(2);
    ASSERT_EQ(Avatar->CurrentFightEnemy(), &brute);
    ChooseSkill(BasicAttack(), "Test/Volley");
    ASSERT_TRUE(RunUntil(
        [&] {
            Avatar->StartAttacking();
            return !Pooler->GetNode().GetComponentsInChildren<Projectile>().empty();
        },
        3));
    Avatar->StopAttacking();
    std::vector<float> yaws;
    // Arrows in flight hang below the pooler's node, so they are looked for there.
    for (const Projectile* arrow : Pooler->GetNode().GetComponentsInChildren<Projectile>())
        yaws.push_back(ToEuler(arrow->GetNode().Rotation()).y);
    // The order in which the arrows are found says nothing about their angle. Once sorted, the
    // gaps between neighbours are compared, 10 degrees each, so the heading of the whole fan does
    // not matter.
    std::ranges::sort(yaws);
    ASSERT_EQ(yaws.size(), 3u);
    EXPECT_NEAR(yaws[1] - yaws[0], 10, 0.5f);
    EXPECT_NEAR(yaws[2] - yaws[1], 10, 0.5f);

    EXPECT_TRUE(RunUntil([&] { return brute.CurrentHealth() < 1000; }, 1.5));
}

// The targets stand between 0.8 and 1.7 metres away, where an arrow has hardly any room to fly
// before it meets them.
TEST_F(SkillTest, ALockedBowHitsAnEnemyAtTheHerosFeet) {
    GiveItem("Ashwood Shortbow", GameGlobals::ItemLocationDictionary::Equipment);
    Avatar->SwitchWeapon();
    ChooseSkill(BasicAttack());
    // Takes back what HideHero did in the constructor. The node is inactive by now, hence
    // Search::All.
    Avatar->GetNode().GetComponentInChildren<EnemyCollider>(Search::All)->GetNode().SetActive(true);
    struct Case {
        const char* Enemy;
        float Distance;
    };
    for (const Case& close :
         {Case{"GaolRat", 1.7f}, Case{"Brute", 1.7f}, Case{"Flagellant", 1.0f}, Case{"GaolRat", 0.8f}}) {
        SCOPED_TRACE(fmt::format("{} at {} m", close.Enemy, close.Distance));
        EnemyAI& enemy = AddEnemy(close.Enemy, {0, 0, close.Distance}, 1000, 1);
        Avatar->PopulateRoomEnemies({enemy.GetNode()});
        enemy.ActivateAIFightMode();
        Step(2);
        // The same call locks and unlocks. The one at the end of the pass releases the enemy
        // before it is destroyed; with a lock left on, the next pass's first call would undo it
        // instead of setting one.
        Avatar->LockUnlockEnemy();
        ASSERT_EQ(Avatar->LockTargetEnemy(), &enemy);
        Avatar->StartAttacking();
        EXPECT_TRUE(RunUntil([&] { return enemy.CurrentHealth() < 1000; }, 4));
        Avatar->StopAttacking();
        Avatar->LockUnlockEnemy();
        enemy.GetNode().DestroyNow();
        Step(2);
    }
}

// The health is read before the shot is loosed, and any loss counts. The six seconds have to cover
// taking aim and the flight over seven metres.
TEST_F(SkillTest, AnEnemysShotFliesToTheHeroAndHurtsHim) {
    EnemyAI& arbalist = AddEnemy("Arbalist", {0, 0, 7}, 1000, 30);
    Step();
    arbalist.ActivateAIFightMode();
    const int health = Hero.CurrentHealth();
    EXPECT_TRUE(RunUntil([&] { return Hero.CurrentHealth() < health; }, 6));
}

TEST_F(SkillTest, OnceThePoolsHaveGrownAFightMakesAndDestroysNoNode) {
    // A million health keeps both enemies alive through all 20 seconds, as a death would change
    // the number of nodes.
    EnemyAI& target = AddEnemy("Brute", {0, 0, 2}, 1'000'000, 1);
    EnemyAI& archer = AddEnemy("Arbalist", {2, 0, 6}, 1'000'000, 1);
    // One skill each, so that the pools have met all that the fight shows before counting starts.
    target.GetNode().Require<SkillCasterEnemy>().AttackSkills.resize(1);
    Step(2);
    archer.ActivateAIFightMode();
    Avatar->StartAttacking();
    RunFor(8);
    // The first eight seconds let the pools grow to what this fight needs. Twelve more then have
    // to leave the count below the scene root unchanged, while the falling health shows that the
    // fight did not just stop.
    const int grown = NodesBelow(Scene::Root());
    const int health = target.CurrentHealth();
    RunFor(12);
    EXPECT_LT(target.CurrentHealth(), health) << "blows went on landing";
    EXPECT_EQ(NodesBelow(Scene::Root()), grown);
}

} // namespace
