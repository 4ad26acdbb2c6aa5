#pragma once

#include "combat/skills/AttackInfo.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class EnemyAI;
class Player;

/// Makes a body something to aim at and to hit.
class TargetableObject : public Component {
public:
    bool IsTargetable = true;
    /// What it sees from, and what others look at.
    Ref<Node> LookAtPoint;
    Ref<Node> TopPoint;
    Ref<Node> BottomPoint;
    /// What blows and shots aim at; the LookAtPoint unless set.
    Ref<Node> AttackTargetPoint;
    /// Stands in for an enemy when the hero aims at none.
    bool IsDummy = false;

    /// The body that a collider belongs to, if that can still be hit.
    static TargetableObject* Behind(const Collider& collider);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { Initialize(); }

    /// `hitDirection` is the place that the blow comes from.
    virtual void GetHit(const AttackInfo& /*attackDetails*/, const Vec3& /*hitDirection*/) {}

protected:
    virtual void Initialize() {}
};

/// Hands blows to an enemy.
class TargetableObjectEnemy : public TargetableObject {
public:
    void GetHit(const AttackInfo& attackDetails, const Vec3& hitDirection) override;

protected:
    void Initialize() override;

private:
    Ref<EnemyAI> _enemyAI;
};

/// Hands blows to the hero.
class TargetableObjectPlayer : public TargetableObject {
public:
    void GetHit(const AttackInfo& attackDetails, const Vec3& hitDirection) override;

protected:
    void Initialize() override;

private:
    Ref<Player> _player;
};
