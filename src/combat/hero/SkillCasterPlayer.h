#pragma once

#include "combat/skills/SkillCaster.h"
#include "data/records/SkillRecords.h"

class ContainerObject;
class Player;
class PlayerAnimationController;
class WeaponEffectEmitter;

/// The hero's caster: pays the mana, rolls critical hits, lights the weapon and adds each skill's effect.
class SkillCasterPlayer : public SkillCaster {
public:
    // Set by the HUD, with CurrentSkillTemplate.
    std::shared_ptr<CharacterSkillCompleteDTO> CurrentSkill;
    /// What it falls back on when mana is short.
    std::shared_ptr<CharacterSkillCompleteDTO> BaseWeaponSkill;
    Template<SkillTemplate> BaseWeaponSkillTemplate;

    // Set when the weapon changes.
    Ref<ContainerObject> EquippedWeaponContainer;
    std::vector<Ref<WeaponEffectEmitter>> WeaponEmitters;

    Vec3 ProjectileStartPosition() const override;
    AttackInfo SkillDamage() const override;
    float AttackRange() const override;

    /// The count's parity picks the hand.
    void ResetAttackCount() { _attackCount = 0; }
    bool CanApplySkillEffect() const;

protected:
    void Initialize() override;
    void AttackBeginAction() override;
    void AttackTriggerAction() override;
    void AttackEndAction() override;
    void ApplySkillEffect() override;
    void AddSkillEffectToProjectile(Projectile& projectile) override;
    void AddSkillEffectToAreaDamage(AreaDamage& area) override;

private:
    void PayOrFallBack();
    void StartWeaponEffect();
    std::optional<PlayerSkillEffect> RollSkillEffect() const;

    Ref<Player> _player;
    Ref<Camera> _weaponsCamera;
    Ref<PlayerAnimationController> _animationController;

    std::shared_ptr<CharacterSkillCompleteDTO> _skillInProgress;
    int _attackCount = 0;
    std::vector<Ref<ParticleEffect>> _weaponEffectInstances;
};
