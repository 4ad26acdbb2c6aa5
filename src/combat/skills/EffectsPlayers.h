#pragma once

#include "engine/audio/SoundList.h"
#include "engine/scene/Component.h"

class AudioSource;

/// Plays one-shots from the audio source of its node.
class BaseEffectsPlayer : public Component {
public:
    void OnCreate() override;

    void PlayClip(const Asset<Sound>& clip) const;
    /// Nothing when the list is empty.
    void PlayRandomClip(const SoundList& clips) const;

private:
    Ref<AudioSource> _audioSource;
};

/// The sounds of a caster's skills.
class SkillEffectsPlayer : public BaseEffectsPlayer {};

/// The sounds that every actor makes.
class ActorSFXPlayer : public BaseEffectsPlayer {
public:
    SoundList GetHitClips;
    SoundList StepClips;

    void Describe(Fields& fields) override;

    void PlayGetHit() const { PlayRandomClip(GetHitClips); }
    /// The step clips, in turn.
    void PlayStep();

private:
    int _currentStepIndex = 0;
};

/// The hero's sounds.
class PlayerSFXPlayer : public ActorSFXPlayer {
public:
    SoundList BlockClips;

    void Describe(Fields& fields) override;
    void PlayBlock() const { PlayRandomClip(BlockClips); }
};

/// An enemy's voice and steps.
class EnemySFXPlayer : public ActorSFXPlayer {
public:
    SoundList DieClips;
    SoundList EngageClips;
    SoundList AttackClips;

    void Describe(Fields& fields) override;
    void PlayDie() const { PlayRandomClip(DieClips); }
    void PlayEngage() const { PlayRandomClip(EngageClips); }
    void PlayAttack() const { PlayRandomClip(AttackClips); }
};
