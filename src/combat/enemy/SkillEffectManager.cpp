#include "combat/enemy/SkillEffectManager.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyAnimationController.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/pool/ObjectPooler.h"
#include "combat/skills/TargetableObject.h"
#include "engine/core/Time.h"

#include <span>

namespace {

using enum GameGlobals::SkillEffectTypes;

/// Added to every duration, so that a tick that falls on its very end still comes.
constexpr float GRACE = 0.25f;

bool HasExpired(const PlayerSkillEffect& effect) {
    return Time::Now() > effect.ApplyTime + effect.Duration;
}

} // namespace

void SkillEffectManager::OnFrame() {
    if (ActiveSkillEffects.empty())
        return;
    // By index: a tick can kill, and whoever hears of that may reset the list.
    for (std::size_t i = 0; i < ActiveSkillEffects.size(); ++i) {
        if (PlayerSkillEffect& effect = ActiveSkillEffects[i]; effect.EffectType == Burn || effect.EffectType == Poison)
            TickDamage(effect);
    }
    const bool hasAnyExpired = std::erase_if(ActiveSkillEffects, HasExpired) > 0;
    ImposeHindrances();
    if (hasAnyExpired)
        onActiveEffectsChanged.Raise();
}

void SkillEffectManager::ApplyEffect(PlayerSkillEffect effect) {
    effect.ApplyTime = Time::Now() + GRACE;
    effect.LastTriggeredTime = Time::Now();
    ActiveSkillEffects.push_back(std::move(effect));
    onActiveEffectsChanged.Raise();
}

void SkillEffectManager::ResetEffects() {
    ActiveSkillEffects.clear();
    ImposeHindrances();
    onActiveEffectsChanged.Raise();
}

void SkillEffectManager::TickDamage(PlayerSkillEffect& effect) {
    if (Time::Now() <= effect.LastTriggeredTime + effect.DOTInterval)
        return;
    TargetableObject& body = GetNode().Require<TargetableObject>();
    if (!body.IsTargetable)
        return;
    effect.LastTriggeredTime = Time::Now();
    if (effect.ParticleEffect)
        Ref(ObjectPooler::Find())->ShowEffect(effect.ParticleEffect.Name(), body.AttackTargetPoint->Position());
    const int damage = RoundToInt(effect.DOTDamagePercent * static_cast<float>(effect.Damage));
    body.GetHit({damage, false, GetNode().Require<SkillCasterEnemy>().DamageModifier}, GetNode().Position());
}

/// Of two effects of a kind the later one counts, and being held beats being slowed. Nothing holds back a dead body's
/// fall, though its effects run on until they expire.
void SkillEffectManager::ImposeHindrances() {
    EnemyAI& enemy = GetNode().Require<EnemyAI>();
    float speed = 1;
    float strength = 1;
    bool isHeld = false;
    for (const PlayerSkillEffect& effect : enemy.IsDead ? std::span<const PlayerSkillEffect>() : ActiveSkillEffects) {
        if (effect.EffectType == Slow)
            speed = 1 - effect.DOTDamagePercent;
        if (effect.EffectType == Curse)
            strength = 1 - effect.DOTDamagePercent;
        isHeld |= effect.EffectType == Paralize || effect.EffectType == Freeze;
    }
    GetNode().Require<EnemyAnimationController>().SetAnimationSpeed(isHeld ? 0 : speed);
    GetNode().Require<SkillCasterEnemy>().DamageModifier = strength;
    enemy.IsParalized = isHeld;
}
