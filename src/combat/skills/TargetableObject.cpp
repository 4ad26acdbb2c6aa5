/*
 * Finds the body behind a collider and hands its blows to the enemy's or the hero's own logic.
 * Initialize, run on the first frame, fetches the component that GetHit passes the blow to.
 */
#include "combat/skills/TargetableObject.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

TargetableObject* TargetableObject::Behind(const Collider& collider) {
    // Searches up through the parents, so a collider on a limb stands for the whole body.
    TargetableObject* body = collider.GetNode().GetComponentInParent<TargetableObject>();
    return body && body->IsTargetable ? body : nullptr;
}

void TargetableObject::Describe(Fields& fields) {
    fields("IsTargetable", IsTargetable);
    fields("LookAtPoint", LookAtPoint);
    fields("TopPoint", TopPoint);
    fields("BottomPoint", BottomPoint);
    fields("AttackTargetPoint", AttackTargetPoint);
    fields("IsDummy", IsDummy);
}

void TargetableObject::OnCreate() {
    if (!LookAtPoint)
        Log::Info("No LookAtPoint assigned!");
    if (!TopPoint)
        Log::Info("No TopPoint assigned!");
    if (!BottomPoint)
        Log::Info("No BottomPoint assigned!");
    // Stays empty if LookAtPoint is missing too. Aiming code can then read this one point without
    // a fallback of its own.
    if (!AttackTargetPoint)
        AttackTargetPoint = LookAtPoint;
}

void TargetableObjectEnemy::Initialize() {
    _enemyAI = GetNode().Require<EnemyAI>();
}

// The place of the blow is dropped, as EnemyAI is given only the blow itself.
void TargetableObjectEnemy::GetHit(const AttackInfo& attackDetails, const Vec3&) {
    _enemyAI->GetHit(attackDetails);
}

void TargetableObjectPlayer::Initialize() {
    _player = GetNode().Require<Player>();
}

void TargetableObjectPlayer::GetHit(const AttackInfo& attackDetails, const Vec3& hitDirection) {
    _player->GetHit(attackDetails, hitDirection);
}
