#pragma once

#include "combat/skills/SkillCaster.h"

class EnemyAI;

/// An enemy's caster. Its n-th skill is delivered by the n-th attack animation.
class SkillCasterEnemy : public SkillCaster {
public:
    std::vector<Template<SkillTemplate>> AttackSkills;

    void Describe(Fields& fields) override;

    AttackInfo SkillDamage() const override;
    float AttackRange() const override;

protected:
    void Initialize() override;
    void AttackBeginAction() override;
    void AttackTriggerAction() override;
    void SelfEffect() override;

private:
    Ref<EnemyAI> _enemyAI;
};
