#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "state/GameGlobals.h"

class ParticleEffect;
class Sprite;
class TargetableObject;
struct PlayerSkillEffect;

/// The kind and the look of the effect that a skill may leave. It is only ever read from its template.
class PlayerSkillEffectTemplate : public Component {
public:
    GameGlobals::SkillEffectTypes EffectType{};
    Asset<Sprite> Icon;
    /// Shown at each tick of damage.
    Template<::ParticleEffect> ParticleEffect;

    void Describe(Fields& fields) override;
    PlayerSkillEffect CreateNewSkillEffect() const;
};

/// An effect of one of the hero's blows: one that runs on an enemy for a time, or a steal. Each victim gets a copy.
struct PlayerSkillEffect {
    GameGlobals::SkillEffectTypes EffectType{};
    Asset<Sprite> Icon;
    Template<::ParticleEffect> ParticleEffect;

    float Chance = 0;
    /// Of the blow that brought it.
    int Damage = 0;
    float Duration = 0;
    float DOTInterval = 0;
    /// A tick's share of Damage, and also the strength of Slow and Curse.
    float DOTDamagePercent = 0;
    float LifeStealPercent = 0;
    float ManaStealPercent = 0;

    float ApplyTime = 0;
    float LastTriggeredTime = 0;

    /// Starts it on the body, or steals at once. Only enemies can be affected.
    void ApplyTo(const TargetableObject& body) const;
};
