/*
 * Fits the shared skill caster to an enemy, taking damage, range, healing and the death check from
 * its EnemyAI.
 */
#include "combat/enemy/SkillCasterEnemy.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyAnimationController.h"
#include "combat/skills/EffectsPlayers.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float DAMAGE_SPREAD = 0.025f;

} // namespace

void SkillCasterEnemy::Describe(Fields& fields) {
    SkillCaster::Describe(fields);
    fields("AttackSkills", AttackSkills);
}

// Damage of 200 gives a spread of 5, so a hit lands between 195 and 205. At 10 the spread is 0.25,
// which rounds away. DamageModifier carries the weakening that SkillEffectManager sets for Curse.
AttackInfo SkillCasterEnemy::SkillDamage() const {
    const float spread = DAMAGE_SPREAD * static_cast<float>(_enemyAI->Damage());
    return {_enemyAI->Damage() + RoundToInt(Random::Range(-spread, spread)), false, DamageModifier};
}

float SkillCasterEnemy::AttackRange() const {
    return _enemyAI->AttackRange;
}

void SkillCasterEnemy::Initialize() {
    SkillCaster::Initialize();
    _enemyAI = GetNode().Require<EnemyAI>();
}

void SkillCasterEnemy::AttackBeginAction() {
    SkillCaster::AttackBeginAction();
    const SkillTemplate& skill = *_skillTemplateInProgress;
    const EnemySFXPlayer& voice = GetNode().Require<EnemySFXPlayer>();
    if (skill.OverwriteAttackClip)
        voice.PlayClip(skill.OverwriteAttackClip);
    else
        voice.PlayAttack();
    // The effect is timed by the state that the attack layer is about to enter.
    if (skill.SkillCastEffect)
        ShowSkillCastEffect(GetNode().Require<EnemyAnimationController>().GetNextStateLength("AttackLayer"));
}

// An attack under way can reach its trigger after the enemy has died, and then delivers nothing.
void SkillCasterEnemy::AttackTriggerAction() {
    if (!_enemyAI->IsDead)
        SkillCaster::AttackTriggerAction();
}

void SkillCasterEnemy::SelfEffect() {
    if (_skillTemplateInProgress->maxHealthPercentHeal > 0)
        _enemyAI->Heal(_skillTemplateInProgress->maxHealthPercentHeal);
}
