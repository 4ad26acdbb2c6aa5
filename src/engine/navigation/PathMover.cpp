/*
 * Steers a CharacterMover towards a target. OnAnimate measures the way left, reports an arrival,
 * then eases the velocity towards the wanted one and hands it to the mover. Questions about the
 * path first pass through KeepPathFresh, which plans again when needed. Hits reported by the mover
 * lead to StepAside, which bends the heading from WantedVelocity for a moment.
 */
#include "engine/navigation/PathMover.h"

#include "engine/core/Time.h"
#include "engine/navigation/PathGrid.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Fields.h"

#include <limits>

namespace {

constexpr float PLAN_LIFETIME = 0.4f;
constexpr float TARGET_DRIFT = 0.3f;
constexpr float CORNER_REACHED = 0.25f;
constexpr float END_REACHED = 0.05f;
constexpr float STEP_ASIDE_TIME = 0.35f;
constexpr float STEP_ASIDE_WEIGHT = 1.5f;

} // namespace

void PathMover::Describe(Fields& fields) {
    fields("Speed", Speed);
    fields("Acceleration", Acceleration);
    fields("StoppingDistance", StoppingDistance);
}

void PathMover::OnCreate() {
    _mover = GetNode().Require<CharacterMover>();
    _mover->onHit.AddListener(this, &PathMover::StepAside);
}

void PathMover::OnEnable() {
    _velocity = Vec3(0);
    _planAgainAt = 0;
}

void PathMover::OnAnimate() {
    // Even with a stopping distance of 0 a small one applies, as a walker seldom lands exactly on
    // the point.
    const bool hasArrived = RemainingDistance() <= std::max(StoppingDistance, END_REACHED);
    // The exchange stores the new state and yields the old, so staying there reports nothing more.
    // A target set inside OnTargetReached is walked to from the next frame, because hasArrived
    // keeps its value.
    if (std::exchange(_hasArrived, hasArrived) != hasArrived && hasArrived)
        OnTargetReached();

    const Vec3 wanted = _target && !hasArrived ? WantedVelocity() : Vec3(0);
    _velocity = CanMove ? MoveTowards(_velocity, wanted, Acceleration * Time::Delta()) : Vec3(0);
    _mover->SimpleMove(_velocity);
}

void PathMover::SetTarget(Node* target) {
    _target = target;
    // Makes the plan overdue, so the next question about the path plans anew.
    _planAgainAt = 0;
}

float PathMover::RemainingDistance() {
    KeepPathFresh();
    // No path counts as endlessly far, never as arrived.
    return _path.Corners.empty() ? std::numeric_limits<float>::infinity() : _path.LengthFrom(GetNode().Position());
}

Vec3 PathMover::SteeringTarget() {
    KeepPathFresh();
    return _path.Corners.empty() ? GetNode().Position() + GetNode().Forward() : _path.Corners.front();
}

void PathMover::KeepPathFresh() {
    if (!_target) {
        _path = {};
        return;
    }
    const Vec3 here = Flat(GetNode().Position());
    const Vec3 goal = Flat(_target->Position());
    if (Time::Now() >= _planAgainAt || glm::distance(goal, _plannedFor) > TARGET_DRIFT) {
        _path = PathGrid::Current ? PathGrid::Current->FindPath(here, goal) : Path{{goal}, true};
        _plannedFor = goal;
        _planAgainAt = Time::Now() + PLAN_LIFETIME;
    }
    // The last corner stays however near it is, since the remaining distance is measured to it.
    while (_path.Corners.size() > 1 && glm::distance(here, _path.Corners.front()) < CORNER_REACHED)
        _path.Corners.erase(_path.Corners.begin());
}

Vec3 PathMover::WantedVelocity() {
    Vec3 heading = Normalized(Flat(SteeringTarget() - GetNode().Position()));
    if (Time::Now() < _asideUntil)
        heading = Normalized(heading + _aside * STEP_ASIDE_WEIGHT);
    // Stopping from speed v takes v² / 2a, half the distance this allows, which leaves a margin.
    // At acceleration 14, a speed of 3 starts to fall about 0.64 before the end.
    const float canStillBrakeFrom = std::sqrt(Acceleration * RemainingDistance());
    return heading * std::min(Speed * Throttle, canStillBrakeFrom);
}

/// The grid knows nothing of other walkers, so it goes round the one it has run into on the side it already leans to.
void PathMover::StepAside(Collider& other) {
    const CharacterMover* walker = other.GetNode().GetComponentInParent<CharacterMover>();
    // It must not dodge the very walker it is going to. While a dodge lasts its side stays fixed,
    // so further hits cannot make it waver.
    if (!walker || &walker->GetNode() == _target || Time::Now() < _asideUntil)
        return;
    const Vec3 toOther = Normalized(Flat(other.WorldCenter() - GetNode().Position()));
    const Vec3 right = glm::cross(Axis::UP, toOther);
    // With the other at +z, right is +x. A velocity of (-0.5, 0, 2) gives a negative dot product,
    // so it passes on the -x side.
    _aside = glm::dot(right, _velocity) < 0 ? -right : right;
    _asideUntil = Time::Now() + STEP_ASIDE_TIME;
}
