/*
 * Translates what the enemy does into animator parameters and numbered triggers. Set and Fire drop
 * what they are given while the animator is disabled, so callers need not ask first. The counts in
 * AnimationsInfo bound the random choice of hit and death animations and the index of an attack.
 */
#include "combat/enemy/EnemyAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

void AnimationsInfo::Describe(Fields& fields) {
    fields("AttackAnimationsNo", AttackAnimationsNo);
    fields("DeadAnimationsNo", DeadAnimationsNo);
    fields("HitAnimationsNo", HitAnimationsNo);
}

void EnemyAnimationController::Describe(Fields& fields) {
    fields("AnimationsInfo", AnimationsInfo);
}

void EnemyAnimationController::OnCreate() {
    _animator = GetNode().Require<::Animator>();
}

void EnemyAnimationController::AnimateAttack(int index) {
    // Fails loudly here, since the trigger for such an index would have no animation behind it.
    if (index >= AnimationsInfo.AttackAnimationsNo)
        throw std::runtime_error("the enemy has more attack skills than attack animations");
    Fire("Attack", index);
}

void EnemyAnimationController::AnimateGetHit() {
    Fire("GetHit", Random::Range(0, AnimationsInfo.HitAnimationsNo));
}

void EnemyAnimationController::AnimateDie() {
    Fire("Die", Random::Range(0, AnimationsInfo.DeadAnimationsNo));
}

float EnemyAnimationController::AnimationSpeed() const {
    return _animator->GetFloat("AnimationSpeed");
}

void EnemyAnimationController::RandomizeCycleOffset() {
    _animator->SetFloat("CycleOffset", Random::Value());
}

float EnemyAnimationController::GetNextStateLength(std::string_view layerName) const {
    const std::optional<int> layer = _animator->FindLayer(layerName);
    const float length = layer && _animator->IsEnabled() ? _animator->State(*layer).Length : 0;
    // An unknown layer, a disabled animator and a state without length all give 1, so the result
    // can serve as a divisor.
    return length > 0 ? length : 1;
}

void EnemyAnimationController::Set(std::string_view parameter, float value) {
    if (_animator->IsEnabled())
        _animator->SetFloat(parameter, value);
}

void EnemyAnimationController::Fire(const std::string& trigger, int index) {
    // Indices count from 0 and trigger names from 1: "Attack" with index 0 fires "Attack1".
    if (_animator->IsEnabled())
        _animator->SetTrigger(trigger + std::to_string(index + 1));
}
