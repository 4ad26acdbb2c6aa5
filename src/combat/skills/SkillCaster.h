/*
 * Lays down the course of an attack and leaves its content to subclasses: the begin event fixes
 * the skill, the trigger event delivers it through private steps, and those steps ask virtual
 * methods for the damage, range, start point and skill effect. The base itself deals 0 damage and
 * adds no effect.
 */
#pragma once

#include "combat/skills/AttackInfo.h"
#include "combat/skills/SkillTemplate.h"

#include <optional>

class AreaDamage;
class Camera;
class ObjectPooler;
class SkillEffectsPlayer;

/// Turns the events of an actor's attack animation into blows: the skill is fixed at AttackBegin and delivered, by its
/// type, at AttackTrigger.
class SkillCaster : public Component {
public:
    /// What the next attack delivers.
    Template<SkillTemplate> CurrentSkillTemplate;
    Ref<Node> ProjectileEmitter;
    Ref<Node> ProjectileEmitterAlt;
    Ref<TargetableObject> Target;
    float DamageModifier = 1;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Initialize(); }

    const Template<SkillTemplate>& SkillTemplateInProgress() const { return _skillTemplateInProgress; }

    virtual Vec3 ProjectileStartPosition() const { return ProjectileEmitter->Position(); }
    virtual AttackInfo SkillDamage() const { return {0, _isCritical, DamageModifier}; }
    // With 0 a target is in range only where the two measured points coincide, so melee needs an
    // override.
    virtual float AttackRange() const { return 0; }
    virtual bool IsTargetInRange() const;
    bool IsTargetVisible() const;

protected:
    virtual void Initialize();
    // A change of CurrentSkillTemplate during the attack waits for the next begin event. An
    // override that leaves this out would let the trigger deliver the former skill.
    virtual void AttackBeginAction() { _skillTemplateInProgress = CurrentSkillTemplate; }
    virtual void AttackTriggerAction();
    virtual void AttackEndAction() {}
    virtual void SelfEffect() {}
    virtual void ApplySkillEffect() {}
    // Called after the old SkillEffect is cleared, so doing nothing here means a projectile
    // without one.
    virtual void AddSkillEffectToProjectile(Projectile&) {}
    virtual void AddSkillEffectToAreaDamage(AreaDamage&) {}

    void ShowSkillCastEffect(float playTime) const;

    Ref<ObjectPooler> _objectPooler;
    Ref<Camera> _playerCamera;
    Template<SkillTemplate> _skillTemplateInProgress;
    bool _isCritical = false;

private:
    bool HasLiveTarget() const;
    void MeleeAttack(const SkillTemplate& skill);
    void ProjectileAttack(const SkillTemplate& skill);
    void LaunchProjectile(const SkillTemplate& skill, int index);
    void RangedImmidiateAttack(const SkillTemplate& skill);
    void HitTarget();
    void SpawnTargetEffect(const std::string& name, const Vec3& position);

    std::optional<Vec3> PointUnderCrosshair() const;
    Vec3 FreeShotPoint() const;
    Vec3 FreeCastPoint(bool isOnGround) const;

    Ref<TargetableObject> _thisTargetableObject;
    Ref<SkillEffectsPlayer> _skillEffectsPlayer;
};
