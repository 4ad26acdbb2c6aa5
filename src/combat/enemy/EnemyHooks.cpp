/*
 * Passes animation states, trigger contacts and path arrivals on to enemy components and
 * callbacks.
 */
#include "combat/enemy/EnemyHooks.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

void AttackBehaviour::OnStateExit(const StateInfo&) {
    if (EnemyAI* enemy = GetNode().GetComponent<EnemyAI>())
        enemy->AttackFinished();
}

void DeadBehaviour::OnStateEnter(const StateInfo& state) {
    GetNode().Require<EnemyBase>().DieBegin(state.Length);
}

// A NormalizedTime above 1 means one full pass of the state has played. Updates can go on after
// that, so the exchange lets DieEnd through once per hook.
void DeadBehaviour::OnStateUpdate(const StateInfo& state) {
    if (state.NormalizedTime > 1 && !std::exchange(_deadFinished, true))
        GetNode().Require<EnemyBase>().DieEnd();
}

void EnemyCollider::OnTriggerStay(Collider& body) {
    EnemyAI* enemy = body.GetNode().GetComponentInParent<EnemyAI>();
    if (enemy && enemy->IsPlayerVisible())
        enemy->EngagePlayer();
}

void PathMoverWithEvents::OnTargetReached() {
    // The callback is optional, and runs before the base class handles the arrival.
    if (OnTargetReachedAction)
        OnTargetReachedAction();
    PathMover::OnTargetReached();
}
