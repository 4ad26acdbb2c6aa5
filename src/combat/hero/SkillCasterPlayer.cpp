/*
 * Carries the hero's attack from its start through its hit to its end. The start settles which
 * skill is used and pays for it, and that choice stays in force for damage, range and effects
 * until the next attack begins. The trigger rolls the critical hit before handing over to the base
 * class, so damage and skill effects read the same roll. The end gives the weapon's particle
 * effects back to the pool. One attack counter picks the hand for both projectiles and weapon
 * effects.
 */
#include "combat/hero/SkillCasterPlayer.h"

#include "combat/enemy/SkillEffectManager.h"
#include "combat/hero/Player.h"
#include "combat/hero/PlayerAnimationController.h"
#include "combat/hero/WeaponMarkers.h"
#include "combat/pool/ObjectPooler.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/skills/AreaDamage.h"
#include "combat/skills/Projectile.h"
#include "combat/skills/TargetableObject.h"
#include "engine/render/Camera.h"
#include "services/Hud.h"
#include "state/GameGlobalData.h"

namespace {

constexpr float MESSAGE_FONT_SIZE = 50;
constexpr float MESSAGE_FADE = 0.2f;
constexpr float MESSAGE_HOLD = 0.5f;

} // namespace

void SkillCasterPlayer::Initialize() {
    SkillCaster::Initialize();
    _weaponsCamera = Scene::FindWithTag<Camera>("WeaponsCamera");
    _player = GetNode().Require<Player>();
    _animationController = GetNode().Require<PlayerAnimationController>();
}

/// Weapons are drawn by a camera of their own, so a shot starts where the weapon is seen rather than where it is.
Vec3 SkillCasterPlayer::ProjectileStartPosition() const {
    // The count is raised before the shot, so after a reset the first attack has count 1 and uses
    // the alternative emitter if there is one, the second has count 2 and uses the main one.
    const bool isOffhandsTurn = _attackCount % 2 == 1 && ProjectileEmitterAlt;
    const Vec3 emitter = (isOffhandsTurn ? ProjectileEmitterAlt : ProjectileEmitter)->Position();
    // The screen point links the two cameras: one projects the emitter onto it, the other turns it
    // back into a place in the world.
    return _playerCamera->ScreenToWorld(_weaponsCamera->WorldToScreen(emitter));
}

// Needs a skill in progress, so an attack must have begun. The critical flag is the one from the
// latest trigger.
AttackInfo SkillCasterPlayer::SkillDamage() const {
    return {GameGlobalData::CurrentCharacter.SkillDamage(*_skillInProgress, _isCritical), _isCritical, DamageModifier};
}

// Also works before the first attack, with the bare weapon range. A negative increase counts as 0:
// a range of 3 with -1 stays 3.
float SkillCasterPlayer::AttackRange() const {
    return _player->AttackRange() + (_skillInProgress ? std::max(0.0f, _skillInProgress->RangeIncrease) : 0);
}

bool SkillCasterPlayer::CanApplySkillEffect() const {
    return Random::Value() <= _skillInProgress->EffectChance;
}

void SkillCasterPlayer::AttackBeginAction() {
    AttackEndAction(); // A block may have cut the last attack short of its own end.
    ++_attackCount;
    _animationController->SetAttackSpeed(1 + GameGlobalData::CurrentCharacter.AttackSpeedIncrease());
    // Must come before the lines below, which read the template it chooses.
    PayOrFallBack();
    if (_player->IsUnarmed()) {
        // True as well when mana was short and the attack fell back on the base skill.
        const bool isPunch = _skillTemplateInProgress == BaseWeaponSkillTemplate;
        _player->ShowHandModels(isPunch, !isPunch);
    }
    if (_skillTemplateInProgress->WeaponEffect && !WeaponEmitters.empty())
        StartWeaponEffect();
}

// Skill and template are chosen together, so they always describe the same attack. With a cost of
// 10, a hero with 10 mana pays and is left with 0; with 9 he keeps his mana, makes the base attack
// and sees the message.
void SkillCasterPlayer::PayOrFallBack() {
    if (!CurrentSkill || !BaseWeaponSkill)
        throw std::runtime_error("the hero attacks before a skill has been chosen");
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const int cost = CurrentSkill->CalculateManaCost();
    const bool canPay = hero.CurrentMana() >= cost;
    _skillTemplateInProgress = canPay ? CurrentSkillTemplate : BaseWeaponSkillTemplate;
    _skillInProgress = canPay ? CurrentSkill : BaseWeaponSkill;
    if (canPay)
        hero.SetCurrentMana(hero.CurrentMana() - cost);
    else if (Hud* hud = Hud::Find())
        hud->ShowMessage("Not enough mana!", MESSAGE_FONT_SIZE, MESSAGE_FADE, MESSAGE_HOLD, MESSAGE_FADE);
}

void SkillCasterPlayer::StartWeaponEffect() {
    // A single emitter serves every attack. With more, odd counts take index 1 and even ones index
    // 0. The caller has made sure that the list is not empty.
    const WeaponEffectEmitter& emitter = *WeaponEmitters[WeaponEmitters.size() == 1 ? 0 : _attackCount % 2];
    const Node& place = emitter.GetNode();
    // Runs inside ShowEffect while the effect is still hidden. The effect becomes a sibling of the
    // marker and copies its local place, so it follows the weapon as it swings.
    const auto fitToWeapon = [&](ParticleEffect& effect) {
        effect.SetBoxSize(emitter.Size);
        effect.SetEffectEmission(emitter.ParticleEmitterMultiplier);
        Node& node = effect.GetNode();
        node.SetParent(place.Parent(), Keep::Local);
        node.SetLayerOfTree(place.GetLayer());
        node.SetLocalPosition(place.LocalPosition());
        node.SetLocalRotation(place.LocalRotation());
        node.SetLocalScale(Vec3(1));
    };
    ParticleEffect& effect =
        _objectPooler->ShowEffect(_skillTemplateInProgress->WeaponEffect.Name(), place.Position(), fitToWeapon);
    effect.StartEmission();
    // Kept so that the end of the attack can detach it.
    _weaponEffectInstances.emplace_back(effect);
}

// A block at this moment cancels the hit, but mana paid at the start stays spent.
void SkillCasterPlayer::AttackTriggerAction() {
    if (_player->IsBlocking())
        return;
    const float chance = GameGlobalData::CurrentCharacter.CriticalHitChance();
    // Without the second test a roll of exactly 0 would be critical for a hero who has no chance
    // at all.
    _isCritical = Random::Value() <= chance && chance > 0;
    SkillCaster::AttackTriggerAction();
}

// May run twice for one attack, since the next start calls it too; the exchange leaves nothing for
// the second run.
void SkillCasterPlayer::AttackEndAction() {
    for (const Ref<ParticleEffect>& effect : std::exchange(_weaponEffectInstances, {})) {
        // Empty if the effect was destroyed along with the weapon it hung on.
        if (effect) {
            // Off the weapon, or the next weapon switch would destroy this pooled copy. It stops
            // emitting but is not hidden here, so it is not yet free for reuse.
            effect->GetNode().SetParent(&_objectPooler->GetNode());
            effect->StopEmission();
        }
    }
    if (_player->IsUnarmed())
        _player->ShowHandModels(false, false);
}

void SkillCasterPlayer::ApplySkillEffect() {
    // Only enemies can be affected, and the chance is not rolled for anything else.
    if (!Target->GetNode().GetComponent<SkillEffectManager>())
        return;
    if (const std::optional<PlayerSkillEffect> effect = RollSkillEffect())
        effect->ApplyTo(*Target);
}

void SkillCasterPlayer::AddSkillEffectToProjectile(Projectile& projectile) {
    // Rolled when the projectile is made, not when it hits; an empty result means that it carries
    // no effect.
    projectile.SkillEffect = RollSkillEffect();
}

void SkillCasterPlayer::AddSkillEffectToAreaDamage(AreaDamage& area) {
    area.SkillEffect = RollSkillEffect();
}

std::optional<PlayerSkillEffect> SkillCasterPlayer::RollSkillEffect() const {
    const auto& effectTemplate = _skillTemplateInProgress->PlayerSkillEffect;
    // A skill without an effect template returns before the chance is rolled.
    if (!effectTemplate || !CanApplySkillEffect())
        return std::nullopt;
    // The template gives a fresh effect, and the numbers then come from the skill in progress.
    // Damage already includes a critical hit.
    PlayerSkillEffect effect = effectTemplate->CreateNewSkillEffect();
    effect.Chance = _skillInProgress->EffectChance;
    effect.Damage = SkillDamage().Damage;
    effect.Duration = _skillInProgress->EffectDuration;
    effect.DOTDamagePercent = _skillInProgress->EffectDOTDamagePercent;
    effect.DOTInterval = _skillInProgress->EffectDOTInterval;
    effect.LifeStealPercent = _skillInProgress->EffectLifeStealPercent;
    effect.ManaStealPercent = _skillInProgress->EffectManaStealPercent;
    return effect;
}
