/*
 * Times a pooled effect and adjusts the particle systems beneath it. Hiding its node when its time
 * is up is also what frees the copy for the pool. The adjustments go through one cached list that
 * remembers each system's first emission rate.
 */
#include "combat/pool/ParticleEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

void ParticleEffect::Describe(Fields& fields) {
    fields("BaseEffectDuration", BaseEffectDuration);
    fields("MaxLifeTime", MaxLifeTime);
    fields("AudioClips", AudioClips);
}

// Runs each time the copy is shown, so a reused effect sounds again. An effect without an audio
// source stays silent.
void ParticleEffect::OnEnable() {
    if (AudioSource* source = GetNode().GetComponent<AudioSource>())
        source->PlayRandom(AudioClips);
}

void ParticleEffect::OnFrame() {
    if (MaxLifeTime > 0 && Time::Now() - _lifeTime > MaxLifeTime)
        GetNode().SetActive(false);
}

void ParticleEffect::Reset() {
    _lifeTime = Time::Now();
}

// Systems made for 2 seconds and asked to play for 4 run at speed 0.5. The play time is a divisor
// and must be above 0.
void ParticleEffect::SetEffectDuration(float playTime) {
    if (BaseEffectDuration == NEVER_STRETCHED)
        return;
    for (const auto& entry : ParticleSystemsWithData())
        entry.ParticleSystem->SimulationSpeed = BaseEffectDuration / playTime;
}

void ParticleEffect::SetEffectEmission(float multiplier) {
    // A rate of 20 with a multiplier of 1.5 gives 30, and a later 0.5 gives 10, not 15.
    for (const auto& entry : ParticleSystemsWithData())
        entry.ParticleSystem->Rate = entry.BaseConstantRateOverTime * multiplier;
}

void ParticleEffect::SetBoxSize(const Vec3& size) {
    for (const auto& entry : ParticleSystemsWithData()) {
        if (entry.ParticleSystem->Shape == ParticleSystem::Shapes::Box)
            entry.ParticleSystem->ShapeSize = size;
    }
}

void ParticleEffect::StartEmission() {
    for (const auto& entry : ParticleSystemsWithData())
        entry.ParticleSystem->Play();
}

void ParticleEffect::StopEmission() {
    for (const auto& entry : ParticleSystemsWithData())
        entry.ParticleSystem->Stop();
}

// Collected on first use and then kept, so the rates must still be untouched at that time, and
// systems added later are not noticed.
const std::vector<ParticleSystemWithData>& ParticleEffect::ParticleSystemsWithData() {
    if (_particleSystemsWithData.empty()) {
        for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>())
            _particleSystemsWithData.push_back({system, system->Rate});
    }
    return _particleSystemsWithData;
}
