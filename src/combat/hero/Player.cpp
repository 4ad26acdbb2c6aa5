/*
 * Runs the hero's side of a fight: each physics step renews what he aims at, and each blow is
 * turned into lost mana and health. Health and mana live in GameGlobalData::CurrentCharacter
 * rather than in the component, so GetHit and the regeneration methods change shared state.
 * OnCreate gathers the cameras, animation and sound that the later calls use, so it must run
 * first. Attacking and blocking are two flags whose start and stop methods touch the animator only
 * when a flag really changes.
 */
#include "combat/hero/Player.h"

#include "combat/hero/PlayerAnimationController.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/hero/WeaponMarkers.h"
#include "combat/pool/ObjectPooler.h"
#include "combat/skills/AnimationEvents.h"
#include "combat/skills/EffectsPlayers.h"
#include "combat/skills/TargetableObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "state/GameGlobalData.h"

namespace {

/// The share of a blow that no defence stops.
constexpr float UNSTOPPABLE_SHARE = 0.05f;

int ShareOf(float share, int amount) {
    return RoundToInt(share * static_cast<float>(amount));
}

/// Returns what is left for health to take.
int AbsorbWithMana(CurrentCharacterData& hero, int damage) {
    // With a shield of 0.3, a blow of 50 asks for 15 mana. If only 10 is there, 10 is absorbed and
    // 40 goes on to health. The outer max keeps a negative share from adding mana.
    if (hero.ManaShield() <= 0)
        return damage;
    const int absorbed = std::max(0, std::min(ShareOf(hero.ManaShield(), damage), hero.CurrentMana()));
    hero.SetCurrentMana(hero.CurrentMana() - absorbed);
    return damage - absorbed;
}

} // namespace

Player* Player::Find() {
    return Scene::FindWithTag<Player>("Player");
}

void Player::Describe(Fields& fields) {
    fields("EnemySelection", EnemySelection);
    fields("RightHandPunchModel", RightHandPunchModel);
    fields("RightHandSkillModel", RightHandSkillModel);
    fields("DefaultEmitter", DefaultEmitter);
    fields("DummyTarget", DummyTarget);
}

void Player::OnCreate() {
    _playerCamera = Scene::FindWithTag<Camera>("PlayerCamera");
    _weaponsCamera = Scene::FindWithTag("WeaponsCamera");
    _weaponsCameraRest = _weaponsCamera->LocalPosition();
    _animationController = GetNode().Require<PlayerAnimationController>();
    _sfxPlayer = GetNode().Require<PlayerSFXPlayer>();
    const Ref<AnimationEvents> events = GetNode().GetComponentInChildren<AnimationEvents>();
    events->onStep.AddListener(_sfxPlayer.Get(), &PlayerSFXPlayer::PlayStep);
}

// Gives the caster a target even before SetLookAtEnemy has picked one.
void Player::OnFirstFrame() {
    SkillCaster().Target = DummyTarget;
    SwitchWeapon();
}

// The look target is renewed first. While an enemy is locked, loot and interactables are dropped,
// so the hero cannot have both in hand.
void Player::OnPhysicsStep() {
    SetLookAtEnemy();
    if (_lockedTargetEnemy)
        SetInFront(nullptr, nullptr);
    else
        SetInFront(LootInFront(), InteractableInFront());
}

void Player::OnFrame() {
    DrawWeaponsBack();
}

/// Once hero and enemy have both moved, or the mark would trail behind.
void Player::OnAfterFrame() {
    PlaceSelectionMark();
}

// The leading :: is needed because inside Player the plain name means this method, not the class.
TargetableObject& Player::TargetableObject() const {
    return GetNode().Require<::TargetableObject>();
}

SkillCasterPlayer& Player::SkillCaster() const {
    return GetNode().Require<SkillCasterPlayer>();
}

PlayerController& Player::Controller() const {
    return GetNode().Require<PlayerController>();
}

// Repeated calls while attacking neither restart the animation nor reset the attack count.
// StopBlocking keeps the two states exclusive, as StopAttacking does in StartBlocking.
void Player::StartAttacking() {
    if (!std::exchange(_isAttacking, true)) {
        _animationController->StartAttackAnimation();
        SkillCaster().ResetAttackCount();
    }
    StopBlocking();
}

void Player::StopAttacking() {
    if (std::exchange(_isAttacking, false))
        _animationController->StopAttackAnimation();
}

void Player::StartBlocking() {
    if (!std::exchange(_isBlocking, true))
        _animationController->StartBlockAnimation(_hasShield);
    StopAttacking();
}

void Player::StopBlocking() {
    if (std::exchange(_isBlocking, false))
        _animationController->StopBlockAnimation();
}

// Called by PlayerAttackBehaviour on entering an attack state. The length is stored before the
// event, so listeners can already read it.
void Player::AttackAnimationStarted(float length) {
    _currentAttackAnimationLength = length;
    onAttackAnimationStarted.Raise();
}

void Player::GetHit(const AttackInfo& attackDetails, const Vec3& hitDirection) {
    _sfxPlayer->PlayGetHit();
    if (_isBlocking)
        _sfxPlayer->PlayBlock();

    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const int unblocked = ShareOf(_isBlocking ? 1 - _damageBlock : 1, DamageAfterDefence(attackDetails));
    // Even a blow that is fully blocked or absorbed costs 1 health. A block of 0.4 turns 60 into
    // 36 before the mana shield takes its share.
    const int damage = std::max(1, AbsorbWithMana(hero, unblocked));
    // Raised before health is written, so listeners still see the old health, and the damage may
    // exceed what is left of it.
    onGetHit.Raise(damage, hitDirection);
    hero.SetCurrentHealth(std::clamp(hero.CurrentHealth() - damage, 0, hero.MaxHealth()));
    if (hero.CurrentHealth() <= 0)
        onDie.Raise();
}

int Player::DamageAfterDefence(const AttackInfo& attackDetails) const {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const int damage = ShareOf(attackDetails.FinalDamageModifier, attackDetails.Damage - hero.Defense());
    if (attackDetails.FinalDamageModifier <= 0)
        return damage;
    // The result stays between 5% of the blow and the whole blow. For a blow of 100 with modifier
    // 1, a defence of 98 leaves 2, which is raised to 5; with modifier 2 and defence 10, 180 is
    // cut to 100.
    return std::min(std::max(damage, ShareOf(UNSTOPPABLE_SHARE, attackDetails.Damage)), attackDetails.Damage);
}

void Player::RegenerateHealth(int amount) {
    GameGlobalData::CurrentCharacter.RegenerateHealth(amount);
}

void Player::RegenerateMana(int amount) {
    GameGlobalData::CurrentCharacter.RegenerateMana(amount);
}

void Player::SpawnTargetEffect(const std::string& name, const Vec3& position) const {
    Ref(ObjectPooler::Find())->ShowEffect(name, position);
}

// The flag goes up first, so LockUnlockEnemy refuses new locks from here on. The event comes last,
// when listeners find no enemy looked at or locked.
void Player::LeaveRoom() {
    IsLeavingRoom = true;
    FinishFight();
    onSwitchCurrentEnemy.Raise();
}

void Player::FinishFight() {
    StopAttacking();
    _lookAtEnemy = nullptr;
    _lockedTargetEnemy = nullptr;
    SkillCaster().Target = DummyTarget;
}

void Player::RotateTowardsObject(const Vec3& position) {
    Controller().RotateTowardsPosition(position);
}

void Player::SwitchControlMode(GameGlobals::ControlModes mode) {
    Controller().SwitchControlMode(mode);
}
