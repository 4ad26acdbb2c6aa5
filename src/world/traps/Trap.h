#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

class Animator;
class AudioSource;
class Sound;

/// Strikes on a rhythm, and hurts a hero who enters its damage volume by more the deeper the level is.
class Trap : public Component {
public:
    bool RotateTowardsPlayer = false;
    /// Added to every wait. When negative, each trap draws its own.
    float AttackDelay = -1;
    /// Where the animators start their loops. When negative, each trap draws its own.
    float LoopOffset = -1;
    float IdleTime = 0;
    /// For each content level.
    int BaseDamage = 1;
    Asset<Sound> Sound_Trigger;
    Asset<Sound> Sound_Retract;
    Ref<Node> TrapTrigger;
    std::vector<Ref<Animator>> AnimatorObjects;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& body) override;

    void ActivateTrigger();
    void DeactivateTrigger();
    void PlayRetractSound();
    /// Starts the wait for the next strike anew.
    void Reset();
    void Rotate();

private:
    Ref<AudioSource> _audioSource;
    Ref<Node> _player;
    float _lastStrike = 0;
    float _attackDelay = 0;
    float _loopOffset = 0;
};
