#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

#include <optional>

class Collider;
class Node;

struct CastHit {
    Collider* Struck = nullptr;
    Vec3 Point{};
    Vec3 Normal{};
    float Distance = 0;
};

/// Questions to the colliders that are shown, as they stand at this moment. Casts meet triggers as well as solids, and
/// pass through whatever they start in, and through the `caster` with all that is below it.
class Physics {
public:
    static constexpr Vec3 GRAVITY{0, -9.81f, 0};

    static std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers,
                                          const Node* caster = nullptr);
    static std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                             LayerMask layers, const Node* caster = nullptr);

    /// Whether an upright capsule would touch anything solid.
    static bool IsCapsuleBlocked(const Vec3& center, float radius, float height, LayerMask layers);

    /// The layers that config/physics.yaml lets this one meet.
    static LayerMask LayersMeeting(Layer layer);

    /// For the frame loop, at each physics step: tells the triggers who has entered, stayed and left.
    static void SenseTriggers();
};
