/*
 * Names the fields of a skill for Fields and finds a skill's template by name.
 */
#include "combat/skills/SkillTemplate.h"

#include "combat/pool/ParticleEffect.h"
#include "combat/skills/Projectile.h"
#include "engine/scene/Fields.h"
#include "services/AssetManager.h"

Template<SkillTemplate> SkillTemplate::Find(std::string_view templateName) {
    // The Skills collection gives the entry, and only its path goes into the handle.
    return Template<SkillTemplate>(AssetManager::Instance->Skills.Find(templateName).Path());
}

// Fields gets the strings and not the member names, so a renamed member keeps its old key until
// the string is changed too.
void SkillTemplate::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("SkillType", SkillType);
    fields("ProjectileMovingPattern", ProjectileMovingPattern);
    fields("ProjectilePath", ProjectilePath);
    fields("ProjectileStartPattern", ProjectileStartPattern);
    // At the default of 0 SkillCaster launches no projectile at all.
    fields("NumberOfProjectiles", NumberOfProjectiles);
    fields("ProjectilePrefab", ProjectilePrefab);
    fields("TargetRangedEffect", TargetRangedEffect);
    fields("IsRangedImmidiateGroundEffect", IsRangedImmidiateGroundEffect);
    fields("WeaponEffect", WeaponEffect);
    fields("WeaponHitEffect", WeaponHitEffect);
    fields("SkillCastEffect", SkillCastEffect);
    fields("ApplicableWeaponTypes", ApplicableWeaponTypes);
    fields("PlayerSkillEffect", PlayerSkillEffect);
    fields("maxHealthPercentHeal", maxHealthPercentHeal);
    fields("HitEffectClips", HitEffectClips);
    fields("WeaponEffectClips", WeaponEffectClips);
    fields("OverwriteAttackClip", OverwriteAttackClip);
}
