#pragma once

#include "engine/scene/Component.h"

class Animator;

/// How many animations of each kind an enemy has.
struct AnimationsInfo {
    int AttackAnimationsNo = 0;
    int DeadAnimationsNo = 0;
    int HitAnimationsNo = 0;

    void Describe(Fields& fields);
};

/// Drives an enemy's animator. While that is disabled, nothing reaches it.
class EnemyAnimationController : public Component {
public:
    ::AnimationsInfo AnimationsInfo;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { RandomizeCycleOffset(); }

    ::Animator& Animator() const { return *_animator; }

    void AnimateMovement(float speed) { Set("MovementSpeed", speed); }
    /// The metres a second that the feet must keep up with.
    void AnimateTravel(float speed) { Set("TravelSpeed", speed); }
    void AnimateChasing(bool isChasing) { Set("IsChasing", isChasing); }
    void AnimateFighting(bool isFighting) { Set("IsFighting", isFighting); }
    void AnimateAttack(int index);
    void AnimateGetHit();
    void AnimateDie();

    /// Below 1 while an effect slows or holds the enemy.
    void SetAnimationSpeed(float speed) { Set("AnimationSpeed", speed); }
    float AnimationSpeed() const;

    /// So that enemies of one kind do not move in step.
    void RandomizeCycleOffset();
    /// Of the state that the layer is entering; 1 when there is none to tell.
    float GetNextStateLength(std::string_view layerName) const;

private:
    void Set(std::string_view parameter, float value);
    void Fire(const std::string& trigger, int index);

    Ref<::Animator> _animator;
};
