/*
 * Moves a pooled shot frame by frame and delivers its blow on contact. A launch calls Reset and
 * then SetTarget, which fixes the start, the aim, the victim type and the curve. OnFrame steers by
 * them while the target stays targetable, and otherwise flies straight ahead.
 */
#include "combat/skills/Projectile.h"

#include "combat/pool/ObjectPooler.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/skills/TargetableObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float LEAST_BEND = 40;
constexpr float MOST_BEND = 80;
constexpr float MOST_RISE = 1;

} // namespace

void Projectile::Describe(Fields& fields) {
    fields("ImpactPrefab", ImpactPrefab);
    fields("Speed", Speed);
    fields("MaxLifeTime", MaxLifeTime);
}

void Projectile::OnCreate() {
    _objectPooler = ObjectPooler::Find();
    _projectileCollider = GetNode().Require<SphereCollider>();
}

void Projectile::OnFrame() {
    Node& node = GetNode();
    if (Time::Now() - _lifeTime > MaxLifeTime)
        node.SetActive(false);

    const bool isGuided = !_forceStraight && _targetObject && _targetObject->IsTargetable;
    const bool isCurving = isGuided && Path == GameGlobals::ProjectilePaths::Bezrier;
    // Also turned while on the curve, so that it faces the target when the curve ends and straight
    // flight takes over.
    if (isCurving || (isGuided && IsHoming))
        node.LookAt(AimPoint());

    const float stride = Speed * (1 - SpeedVariancePercent) * Time::Delta();
    if (isCurving)
        FollowCurve(AimPoint(), stride);
    else
        node.SetPosition(node.Position() + node.Forward() * stride);
}

void Projectile::OnTriggerEnter(Collider& collider) {
    Node& node = GetNode();
    if (_projectileCollider->IsSwept)
        node.SetPosition(_projectileCollider->FirstContact());
    node.SetActive(false);

    TargetableObject* body = TargetableObject::Behind(collider);
    if (body && (!_victimType || _victimType == &body->Type())) {
        if (SkillEffect)
            SkillEffect->ApplyTo(*body);
        body->GetHit(AttackDetails, node.Position());
    }
    if (ImpactPrefab)
        _objectPooler->ShowEffect(ImpactPrefab.Name(), node.Position());
}

void Projectile::Reset() {
    _lifeTime = Time::Now();
    _targetObject = nullptr;
    _victimType = nullptr;
    _fixedTargetPosition = Vec3(0);
    SpeedVariancePercent = 0;
    AttackDetails = {};
    _forceStraight = false;
    _bezierProgress = 0;
    for (const Ref<Collider>& collider : std::exchange(_ignoreColliders, {})) {
        if (collider)
            _projectileCollider->IgnoreCollision(*collider, false);
    }
}

void Projectile::SetTarget(TargetableObject& target, const Vec3& startPoint) {
    _targetObject = target;
    // A dummy stands for no real body, so a free shot hurts whichever type it meets.
    _victimType = target.IsDummy ? nullptr : &target.Type();
    _startPoint = startPoint;
    _fixedTargetPosition = target.AttackTargetPoint->Position();
    _distance = glm::distance(_fixedTargetPosition, startPoint);

    const float bend = Random::Range(LEAST_BEND, MOST_BEND);
    // For a target 10 away the control point lies 5 from the start, turned 40 to 80 degrees to
    // either side, then up to 1 higher or lower.
    const Vec3 halfway =
        AngleAxis(bend * GameGlobals::RandomSign(), Axis::UP) * (_fixedTargetPosition - startPoint) / 2.0f;
    _controlPoint = startPoint + halfway + Axis::UP * Random::Range(-MOST_RISE, MOST_RISE);
}

void Projectile::IgnoreCollisions(const std::vector<Collider*>& colliders) {
    // Replaces the list, so Reset has to come between two calls or the earlier colliders stay
    // ignored.
    _ignoreColliders.assign(colliders.begin(), colliders.end());
    for (Collider* collider : colliders)
        _projectileCollider->IgnoreCollision(*collider);
}

Vec3 Projectile::Bezier(const Vec3& start, const Vec3& control, const Vec3& end, float t) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

Vec3 Projectile::AimPoint() const {
    // The dummy is moved for each free shot, so shots already in the air keep the point fixed at
    // launch.
    return !_targetObject || _targetObject->IsDummy ? _fixedTargetPosition
                                                    : _targetObject->AttackTargetPoint->Position();
}

void Projectile::FollowCurve(const Vec3& aimPoint, float stride) {
    // Progress is measured against the straight distance at launch: with a distance of 10, a
    // stride of 0.5 adds 0.05. A distance of 0 cannot be divided by, so the curve ends at once.
    _bezierProgress = _distance > 0 ? Clamp01(_bezierProgress + stride / _distance) : 1;
    GetNode().SetPosition(Bezier(_startPoint, _controlPoint, aimPoint, _bezierProgress));
    // From the next frame on the shot flies straight, or it would hang at the end of the curve.
    _forceStraight = _bezierProgress == 1;
}
