#pragma once

#include "engine/animation/StateHook.h"
#include "engine/navigation/PathMover.h"

#include <functional>

/// The hook of an enemy's attack states: leaving one ends the attack.
class AttackBehaviour : public StateHook {
public:
    void OnStateExit(const StateInfo& state) override;
};

/// The hook of an enemy's death states: times the dissolve, and tells the body once when the death has played through.
class DeadBehaviour : public StateHook {
public:
    void OnStateEnter(const StateInfo& state) override;
    void OnStateUpdate(const StateInfo& state) override;

private:
    bool _deadFinished = false;
};

/// The trigger round the hero: a patrolling enemy inside it that sees him attacks.
class EnemyCollider : public Component {
public:
    void OnTriggerStay(Collider& body) override;
};

/// A path mover that can tell someone when it arrives.
class PathMoverWithEvents : public PathMover {
public:
    std::function<void()> OnTargetReachedAction;

protected:
    void OnTargetReached() override;
};
