#pragma once

#include "engine/audio/SoundList.h"
#include "engine/scene/Component.h"

class ParticleSystem;

struct ParticleSystemWithData {
    Ref<::ParticleSystem> ParticleSystem;
    /// As authored, so that scaling never builds on an earlier scaling.
    float BaseConstantRateOverTime = 0;
};

/// The root of a pooled effect. It plays a sound when shown, and hides itself when its life is over.
class ParticleEffect : public Component {
public:
    static constexpr float NEVER_STRETCHED = -1;

    /// The play time that its systems are made for.
    float BaseEffectDuration = NEVER_STRETCHED;
    /// 0 lives until its user hides it.
    float MaxLifeTime = 0;
    SoundList AudioClips;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override { Reset(); }
    void OnFrame() override;

    /// Restarts its life.
    void Reset();

    void SetEffectDuration(float playTime);
    void SetEffectEmission(float multiplier);
    void SetBoxSize(const Vec3& size);
    void StartEmission();
    void StopEmission();

    const std::vector<ParticleSystemWithData>& ParticleSystemsWithData();

private:
    float _lifeTime = 0;
    std::vector<ParticleSystemWithData> _particleSystemsWithData;
};
