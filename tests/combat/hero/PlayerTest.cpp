/*
 * Drives the hero through attacking, blocking, taking blows, locking on and looking around, and
 * checks the outcome on him and on the enemies. Tests call the Player directly and step the game;
 * a swing takes time, so its blow is awaited rather than expected at once. The steps after adding
 * an enemy let the hero find it before the first check.
 */
#include "combat/CombatTest.h"
#include "combat/enemy/EnemyHooks.h"
#include "combat/hero/PlayerController.h"
#include "combat/skills/TargetableObject.h"
#include "engine/platform/Screen.h"
#include "support/Fingers.h"
#include "support/SoundLog.h"

namespace {

class PlayerTest : public CombatTest {
protected:
    /// Strikes at what is under the crosshair until something lands, and lets go of the key.
    bool StrikeUntil(const std::function<bool()>& landed) {
        Avatar->StartAttacking();
        const bool hasLanded = RunUntil(landed, 4);
        Avatar->StopAttacking();
        return hasLanded;
    }

    /// A catalog skill of the hero's weapon that costs mana.
    std::shared_ptr<CharacterSkillCompleteDTO> CostlyMeleeSkill() const {
        // Takes the first catalog skill that costs mana, suits an axe and is delivered in melee,
        // or null when there is none, which the caller must check. The axe is written in here, not
        // read from what the hero wears.
        for (const auto& skill : GameGlobalData::Skills) {
            const auto& delivery = *SkillTemplate::Find(skill->TemplateName);
            const bool suitsAxe =
                std::ranges::count(delivery.ApplicableWeaponTypes, GameGlobals::ItemTypesDictionary::Axe) > 0;
            if (skill->ManaCostBase > 0 && suitsAxe && delivery.SkillType == GameGlobals::SkillTypes::Melee)
                return std::make_shared<CharacterSkillCompleteDTO>(*skill, Hero.BaseData->ID);
        }
        return nullptr;
    }
};

TEST_F(PlayerTest, ABlowLandsFromTheSwingOnTheEnemyUnderTheCrosshairAndIsHeard) {
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 2});
    Step(2);
    ASSERT_EQ(Avatar->CurrentFightEnemy(), &brute);
    SoundLog sounds;

    Avatar->StartAttacking();
    Step();
    EXPECT_EQ(brute.CurrentHealth(), 1000) << "nothing lands before the swing reaches it";
    EXPECT_TRUE(RunUntil([&] { return brute.CurrentHealth() < 1000; }, 3));
    EXPECT_GT(Avatar->CurrentAttackAnimationLength(), 0);
    EXPECT_THAT(sounds.Take(),
                testing::IsSupersetOf({testing::StartsWith("weapons/Swing"), testing::StartsWith("weapons/Hit"),
                                       testing::StartsWith("enemies/Brute/Hit")}));
    Avatar->StopAttacking();
}

TEST_F(PlayerTest, ASwingThatFindsNobodyInReachHitsNothing) {
    // An enemy that noticed the hero could walk up to him, and the swings would then reach it.
    Avatar->GetNode().GetComponentInChildren<EnemyCollider>()->GetNode().SetActive(false);
    EnemyAI& brute = AddEnemy("Brute", {0, 0, 7});
    Step(2);
    ASSERT_EQ(Avatar->CurrentFightEnemy(), &brute);
    Avatar->StartAttacking();
    RunFor(3);
    EXPECT_EQ(brute.CurrentHealth(), 1000);
}

TEST_F(PlayerTest, DefenceBlockAndTheFloorShapeWhatABlowCosts) {
    std::erase_if(Hero.ItemsEquipped, [](const auto& item) {
        return item->EquipmentSlotID != GameGlobals::EquipmentSlotDictionary::Weapon;
    });
    Hero.RefreshStats();
    ASSERT_EQ(Hero.DefenseItems(), 0);
    const float block = Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon)->DamageBlock;
    ASSERT_TRUE(Avatar->CanBlock());

    struct Case {
        int Damage;
        float Modifier;
        bool IsBlocking;
        int Cost;
    };
    // Costs with no defence: a modifier of 1.5 does not raise 100, 0.6 makes it 60, and a blow
    // worth 0 still costs 1. Blocking takes off the weapon's share, so a DamageBlock of 0.25 would
    // leave 75.
    for (const Case& blow :
         {Case{100, 1, false, 100}, Case{100, 1.5f, false, 100}, Case{100, 0.6f, false, 60}, Case{100, 0, false, 1},
          Case{0, 1, false, 1}, Case{100, 1, true, RoundToInt((1 - block) * 100)}}) {
        blow.IsBlocking ? Avatar->StartBlocking() : Avatar->StopBlocking();
        Hero.SetCurrentHealth(Hero.MaxHealth());
        std::vector<int> heard;
        Avatar->onGetHit.AddListener(Room, [&](int damage, Vec3) { heard.push_back(damage); });
        Avatar->TargetableObject().GetHit({blow.Damage, false, blow.Modifier}, Vec3(0));
        // The listener refers to this round's local list, so it must go before the list does.
        Avatar->onGetHit.RemoveListeners(Room);
        EXPECT_EQ(Hero.MaxHealth() - Hero.CurrentHealth(), blow.Cost) << blow.Damage << " x " << blow.Modifier;
        EXPECT_THAT(heard, testing::ElementsAre(blow.Cost));
    }
}

TEST_F(PlayerTest, EveryBlowThatLeavesNoHealthTellsOfDeath) {
    int deaths = 0;
    Avatar->onDie.AddListener(Room, [&] { ++deaths; });
    Hero.SetCurrentHealth(5);
    // 5 - 3 leaves 2, which is no death. The two blows that follow both end at 0, and the second
    // finds the hero already there yet tells of death again, so a listener must bear being told
    // twice.
    Avatar->GetHit({3, false, 1}, Vec3(0));
    EXPECT_EQ(deaths, 0);
    Avatar->GetHit({100, false, 1}, Vec3(0));
    Avatar->GetHit({100, false, 1}, Vec3(0));
    EXPECT_EQ(Hero.CurrentHealth(), 0);
    EXPECT_EQ(deaths, 2);
}

/// Mana short of the skill's cost by the parameter.
class ManaTest : public PlayerTest, public testing::WithParamInterface<int> {};

TEST_P(ManaTest, ShortManaFallsBackOnTheWeaponsOwnAttack) {
    const auto skill = CostlyMeleeSkill();
    ASSERT_TRUE(skill);
    // Either exactly the cost or one less, the two sides of the limit.
    const int mana = skill->CalculateManaCost() - GetParam();
    AddEnemy("Brute", {0, 0, 2});
    Step(2);
    ChooseSkill(skill);
    SkillCasterPlayer& caster = Avatar->SkillCaster();
    Hero.SetCurrentMana(mana);

    Avatar->StartAttacking();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(caster.SkillTemplateInProgress()); }, 2));
    const bool isPaid = GetParam() == 0;
    EXPECT_EQ(Hero.CurrentMana(), isPaid ? 0 : mana);
    EXPECT_EQ(caster.SkillTemplateInProgress().Path(),
              (isPaid ? caster.CurrentSkillTemplate : caster.BaseWeaponSkillTemplate).Path());
}

INSTANTIATE_TEST_SUITE_P(ShortBy, ManaTest, testing::Values(0, 1));

TEST_F(PlayerTest, AttackingAndBlockingExcludeEachOther) {
    Avatar->StartBlocking();
    EXPECT_TRUE(Avatar->IsBlocking());
    Avatar->StartAttacking();
    EXPECT_TRUE(Avatar->IsAttacking());
    EXPECT_FALSE(Avatar->IsBlocking());
    Avatar->StartBlocking();
    EXPECT_FALSE(Avatar->IsAttacking());
}

TEST_F(PlayerTest, ALockedTargetAtTheHerosEyesTurnsNothingAndBreaksNothing) {
    Avatar->GetNode().GetComponentInChildren<EnemyCollider>()->GetNode().SetActive(false);
    EnemyAI& brute = AddEnemy("Brute", {3, 0, 2});
    Avatar->PopulateRoomEnemies({brute.GetNode()});
    Step(2);
    Avatar->LockUnlockEnemy();
    ASSERT_EQ(Avatar->LockTargetEnemy(), &brute);
    RunFor(2);
    const Quat before = Avatar->GetNode().Rotation();
    // The enemy, 3 to the side and 2 ahead, stands at about 56 degrees, so two seconds must have
    // turned him past 30.
    ASSERT_GT(ToEuler(before).y, 30) << "turned towards it";

    const Node& head = *Avatar->Controller().Head;
    for (int frame = 0; frame < 5; ++frame) {
        // A target exactly at the head gives no direction to turn in, and normalizing a zero
        // vector would yield NaN. The point is set again before each step because the enemy or the
        // head may move.
        brute.TargetableObject().LookAtPoint->SetPosition(head.Position());
        Step();
    }
    const Quat after = Avatar->GetNode().Rotation();
    ASSERT_FALSE(glm::any(glm::isnan(glm::vec4(after.x, after.y, after.z, after.w))));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(before, after)), 1, 1e-4f);
}

TEST_F(PlayerTest, LockingTakesTheEnemyUnderTheCrosshairThenLetsGo) {
    // This one is nearer, about 3.6 against 6, but off to the side: what is ahead wins over what
    // is close.
    EnemyAI& near = AddEnemy("Wretch", {2, 0, 3});
    EnemyAI& ahead = AddEnemy("Wretch", {0, 0, 6});
    Avatar->PopulateRoomEnemies({near.GetNode(), ahead.GetNode()});
    Step(2);
    Avatar->LockUnlockEnemy();
    EXPECT_EQ(Avatar->LockTargetEnemy(), &ahead);
    Avatar->LockUnlockEnemy();
    EXPECT_EQ(Avatar->LockTargetEnemy(), nullptr);
    Avatar->LeaveRoom();
    Avatar->LockUnlockEnemy();
    EXPECT_EQ(Avatar->LockTargetEnemy(), nullptr) << "not while leaving the room";
}

TEST_F(PlayerTest, TheLookSpeedGrowsOnASmallerScreenButNeverStops) {
    Spawn("{components: {Canvas: }, children: {Pad: {components: {Touchpad: {ControlName: Touchpad}}}}}");
    const int width = Screen::Resolution().x;
    // Drags a finger 40 pixels to the right and returns the yaw it caused. The finger is lifted
    // and another step run, so that the next drag starts afresh.
    const auto turnWithNativeWidth = [&](int native) {
        GameGlobals::NativeResolution.x = native;
        const float before = ToEuler(Avatar->GetNode().Rotation()).y;
        Fingers::Down({600, 300});
        Fingers::Move({640, 300});
        Step();
        Fingers::Up();
        Step();
        return DeltaAngle(before, ToEuler(Avatar->GetNode().Rotation()).y);
    };
    const float usual = turnWithNativeWidth(width);
    ASSERT_GT(usual, 0.1f);
    // The speed follows native width over screen width but does not fall below 1: half gives 0.5,
    // held at 1, and double gives 2.
    EXPECT_NEAR(turnWithNativeWidth(width / 2), usual, 0.01f) << "a larger screen than at the start";
    EXPECT_NEAR(turnWithNativeWidth(width * 2), 2 * usual, 0.01f);
}

} // namespace
