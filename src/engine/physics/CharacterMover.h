#pragma once

#include "engine/physics/Colliders.h"
#include "engine/scene/Event.h"

#include <optional>

/// An upright capsule that walks: it slides along what it meets, takes low steps and falls. It pushes nothing, and is
/// stopped by the solids of the layers that its own meets, but for those under its own node.
class CharacterMover : public CapsuleCollider {
public:
    float SkinWidth = 0.02f; ///< The gap it keeps above the ground.
    float StepOffset = 0.3f; ///< The highest step it takes.

    /// For each collider that a move runs into.
    Event<Collider&> onHit;

    CharacterMover();
    ~CharacterMover() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Stands it on a point of the ground at once, whatever is in between.
    void PlaceOn(const Vec3& ground);
    /// The point of the ground that it stands on.
    Vec3 Feet() const;

    /// Walks at this velocity for the length of the frame. Its vertical part is ignored: gravity sees to that.
    void SimpleMove(const Vec3& velocity);

    /// How it really moved in the last move.
    const Vec3& Velocity() const { return _velocity; }

private:
    struct Push {
        Vec3 Way{0};
        float Depth = 0;
    };

    Vec3 Walk(Vec3 feet, const Vec3& way);
    std::optional<Vec3> SlideClear(Vec3 feet);
    Push DeepestPush(const Vec3& feet);
    std::optional<float> GroundUnder(const Vec3& feet) const;
    float SettleHeight(const Vec3& feet);
    bool IsStoppedBy(const Collider& other) const;

    std::unique_ptr<Body> _aboveSteps; ///< The part of the capsule that a step does not reach.
    std::vector<Ref<Collider>> _runInto;
    std::optional<Vec3> _restingAt;
    Vec3 _velocity{0};
    float _fallSpeed = 0;
    bool _isGrounded = false;
};
