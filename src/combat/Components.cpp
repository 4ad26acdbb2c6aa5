/*
 * Hands this floor's component types to the registry it is given, in groups for pooled objects,
 * skills, the hero and enemies. Game::RegisterComponents calls it between the props and the world.
 */
#include "combat/Components.h"

#include "combat/BowString.h"
#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyAnimationController.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/enemy/EnemyHooks.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/enemy/SkillEffectManager.h"
#include "combat/hero/Player.h"
#include "combat/hero/PlayerAnimationController.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/hero/WeaponMarkers.h"
#include "combat/pool/ObjectPooler.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/pool/WorldText.h"
#include "combat/skills/AnimationEvents.h"
#include "combat/skills/AreaDamage.h"
#include "combat/skills/EffectsPlayers.h"
#include "combat/skills/Projectile.h"
#include "combat/skills/TargetableObject.h"

// A new component of this floor has to be added to one of these lists before content can use it.
// The types are template arguments, so their headers must be included above; several, such as
// AttackBehaviour and ContainerObject, come from a header that is named after something else.
void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<ObjectPooler, ParticleEffect, WorldText>();
    registry.Add<SkillTemplate, PlayerSkillEffectTemplate>();
    registry.Add<Projectile, AreaDamage, AnimationEvents, HideableObject, SkillEffectsPlayer>();
    registry.Add<TargetableObject, TargetableObjectEnemy, TargetableObjectPlayer>();
    registry.Add<Player, PlayerController, PlayerAnimationController, PlayerAttackBehaviour, PlayerSFXPlayer>();
    registry.Add<SkillCasterPlayer, ContainerObject, Emitter, WeaponEffectEmitter, BowString>();
    registry.Add<EnemyAI, EnemyBase, EnemyAnimationController, EnemySFXPlayer, SkillCasterEnemy, SkillEffectManager>();
    registry.Add<AttackBehaviour, DeadBehaviour, EnemyCollider, PathMoverWithEvents>();
}
