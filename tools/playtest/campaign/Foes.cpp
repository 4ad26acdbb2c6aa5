#include "playtest/campaign/Foes.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/skills/SkillTemplate.h"

namespace playtest {

bool IsStraightShot(const EnemyAI& foe) {
    const auto* caster = foe.GetNode().GetComponent<SkillCasterEnemy>();
    const Template<SkillTemplate>& shot = caster ? caster->CurrentSkillTemplate : Template<SkillTemplate>();
    return shot && shot->SkillType == GameGlobals::SkillTypes::RangedProjectile &&
           shot->ProjectileMovingPattern != GameGlobals::ProjectileMovementPatterns::Homing;
}

} // namespace playtest
