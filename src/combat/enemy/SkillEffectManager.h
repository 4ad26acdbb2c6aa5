#pragma once

#include "combat/skills/PlayerSkillEffect.h"
#include "engine/scene/Event.h"

/// Runs the effects that the hero's skills have left on an enemy, until each expires.
class SkillEffectManager : public Component {
public:
    /// In the order they were applied. Two of a kind run side by side.
    std::vector<PlayerSkillEffect> ActiveSkillEffects;
    Event<> onActiveEffectsChanged;

    void OnFrame() override;

    void ApplyEffect(PlayerSkillEffect effect);
    void ResetEffects();

private:
    void TickDamage(PlayerSkillEffect& effect);
    void ImposeHindrances();
};
