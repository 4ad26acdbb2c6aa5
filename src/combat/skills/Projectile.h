#pragma once

#include "combat/skills/AttackInfo.h"
#include "combat/skills/PlayerSkillEffect.h"

#include <optional>

class ObjectPooler;
class SphereCollider;

/// Carries a blow through the air, straight, homing or along a curve, and is stopped by the first thing it touches.
class Projectile : public Component {
public:
    Template<ParticleEffect> ImpactPrefab;
    float Speed = 0;
    float MaxLifeTime = 0;

    // Set by the caster for each launch.
    AttackInfo AttackDetails;
    GameGlobals::ProjectilePaths Path{};
    bool IsHoming = false;
    /// The share by which this one is slower.
    float SpeedVariancePercent = 0;
    std::optional<PlayerSkillEffect> SkillEffect;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& collider) override;

    /// Makes it ready for another launch.
    void Reset();
    void SetTarget(TargetableObject& target, const Vec3& startPoint);
    /// It passes through these until the next Reset.
    void IgnoreCollisions(const std::vector<Collider*>& colliders);

    SphereCollider& ProjectileCollider() const { return *_projectileCollider; }
    static Vec3 Bezier(const Vec3& start, const Vec3& control, const Vec3& end, float t);

private:
    Vec3 AimPoint() const;
    void FollowCurve(const Vec3& aimPoint, float stride);

    Ref<ObjectPooler> _objectPooler;
    Ref<SphereCollider> _projectileCollider;
    std::vector<Ref<Collider>> _ignoreColliders;

    Ref<TargetableObject> _targetObject;
    /// The kind of body that it hurts, or null for any. It outlasts a target that is destroyed in the meantime.
    const ComponentType* _victimType = nullptr;
    Vec3 _startPoint{0};
    Vec3 _controlPoint{0};
    Vec3 _fixedTargetPosition{0};
    float _distance = 0;
    float _bezierProgress = 0;
    bool _forceStraight = false;
    float _lifeTime = 0;
};
