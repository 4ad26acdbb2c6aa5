#pragma once

#include "combat/skills/PlayerSkillEffect.h"
#include "engine/audio/SoundList.h"

class Projectile;

/// How a skill is delivered, shown and heard. It is read from its template and never stands in a scene.
class SkillTemplate : public Component {
public:
    Asset<Sprite> Icon;
    GameGlobals::SkillTypes SkillType{};

    GameGlobals::ProjectileMovementPatterns ProjectileMovingPattern{};
    GameGlobals::ProjectilePaths ProjectilePath{};
    GameGlobals::ProjectileStartPatterns ProjectileStartPattern{};
    int NumberOfProjectiles = 0;
    Template<Projectile> ProjectilePrefab;

    /// Where an instant skill lands. If it holds an AreaDamage, that deals the damage.
    Template<ParticleEffect> TargetRangedEffect;
    /// It lands on the ground instead of on the body.
    bool IsRangedImmidiateGroundEffect = true;
    /// On the hero's weapon during the attack.
    Template<ParticleEffect> WeaponEffect;
    Template<ParticleEffect> WeaponHitEffect;
    /// At an enemy's feet during the attack.
    Template<ParticleEffect> SkillCastEffect;

    /// None among them stands for bare hands.
    std::vector<GameGlobals::ItemTypesDictionary> ApplicableWeaponTypes;
    Template<PlayerSkillEffectTemplate> PlayerSkillEffect;
    /// The share of its health that a Self skill gives an enemy.
    float maxHealthPercentHeal = 0;

    SoundList HitEffectClips;
    SoundList WeaponEffectClips;
    /// In place of an enemy's own attack sound.
    Asset<Sound> OverwriteAttackClip;

    /// By the TemplateName of a skill's record. That there is none is an error.
    static Template<SkillTemplate> Find(std::string_view templateName);

    void Describe(Fields& fields) override;
};
