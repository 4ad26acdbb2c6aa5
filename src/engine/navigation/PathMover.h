#pragma once

#include "engine/navigation/Path.h"
#include "engine/scene/Component.h"

class CharacterMover;

/// Walks its node's CharacterMover to a target, which may move, along the scene's PathGrid. It does not turn the node.
class PathMover : public Component {
public:
    float Speed = 3;
    float Acceleration = 14;
    float StoppingDistance = 0;

    /// The share of its speed to travel at.
    float Throttle = 1;
    bool CanMove = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnAnimate() override;

    void SetTarget(Node* target);
    Node* Target() const { return _target; }

    /// Along the path, to its end. Infinite without a target.
    float RemainingDistance();
    /// The corner that it is heading for.
    Vec3 SteeringTarget();

protected:
    /// Once each time that it comes within the stopping distance.
    virtual void OnTargetReached() {}

private:
    void KeepPathFresh();
    Vec3 WantedVelocity();
    void StepAside(Collider& other);

    Ref<CharacterMover> _mover;
    Ref<Node> _target;
    Path _path;
    Vec3 _plannedFor{0};
    float _planAgainAt = 0;
    Vec3 _velocity{0};
    Vec3 _aside{0};
    float _asideUntil = 0;
    bool _hasArrived = false;
};
