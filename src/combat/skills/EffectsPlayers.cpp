/*
 * Sends clips and clip lists to the AudioSource that OnCreate takes from the node, so nothing can
 * be played before that. The actor classes add named lists on top.
 */
#include "combat/skills/EffectsPlayers.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"

void BaseEffectsPlayer::OnCreate() {
    _audioSource = GetNode().Require<AudioSource>();
}

void BaseEffectsPlayer::PlayClip(const Asset<Sound>& clip) const {
    _audioSource->PlayOneShot(clip);
}

void BaseEffectsPlayer::PlayRandomClip(const SoundList& clips) const {
    _audioSource->PlayRandom(clips);
}

void ActorSFXPlayer::Describe(Fields& fields) {
    fields("GetHitClips", GetHitClips);
    fields("StepClips", StepClips);
}

void ActorSFXPlayer::PlayStep() {
    // An empty list has no clip at index 0, and its count of 0 would make the modulo below
    // undefined.
    if (StepClips.IsEmpty())
        return;
    PlayClip(StepClips[_currentStepIndex]);
    // Three clips play as 0, 1, 2, 0.
    _currentStepIndex = (_currentStepIndex + 1) % StepClips.Count();
}

void PlayerSFXPlayer::Describe(Fields& fields) {
    ActorSFXPlayer::Describe(fields);
    fields("BlockClips", BlockClips);
}

void EnemySFXPlayer::Describe(Fields& fields) {
    ActorSFXPlayer::Describe(fields);
    fields("DieClips", DieClips);
    fields("EngageClips", EngageClips);
    fields("AttackClips", AttackClips);
}
