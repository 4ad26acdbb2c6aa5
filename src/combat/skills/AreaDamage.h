#pragma once

#include "combat/skills/AttackInfo.h"
#include "combat/skills/PlayerSkillEffect.h"

#include <optional>

/// Inside a pooled effect: hits each body of the other side that enters its trigger, once, for a short while.
class AreaDamage : public Component {
public:
    /// 0 hits for as long as the effect is shown.
    float MaxLifeTime = 0.5f;

    // Set by the caster each time.
    AttackInfo AttackDetails;
    std::optional<PlayerSkillEffect> SkillEffect;
    Ref<TargetableObject> SourceTargetableObject;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& collider) override;

    /// Opens its time anew, and forgets whom it has hit.
    void Reset();

private:
    std::vector<Ref<TargetableObject>> _alreadyAffected;
    float _lifeTime = 0;
};
