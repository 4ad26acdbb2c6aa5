/*
 * Draws an actor's shadow as flat black sprites just above the floor: one pool under its bounds,
 * then one disc for each lump, shifted and stretched away from the lamps. The node's own height is
 * taken as the floor. Darkness is scaled by the renderer's Solidity, so the shadow fades with the
 * actor.
 */
#include "engine/render/ActorShadows.h"

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Node.h"

namespace {

// Lifts the sprites clear of the floor, which would otherwise flicker through them.
constexpr float ABOVE_FLOOR = 0.035f;
constexpr float POOL_DARKNESS = 0.5f;
constexpr float LIMB_DARKNESS = 0.42f;
constexpr float SOFTNESS = 1.45f; ///< The disc fades towards its rim, so it is drawn larger than the limb.
constexpr float LONGEST_SLANT = 1.1f;
constexpr float FADING_HEIGHT = 2.5f;
constexpr float FAINT_LIGHT = 0.6f;

/// How far along the floor a shadow falls for each metre of height. Lamps on opposite sides cancel out.
Vec3 SlantAt(const Vec3& point, const Lighting& lighting) {
    Vec3 sum(0);
    // Starting above 0 avoids a division by zero without lamps and shortens shadows in weak light:
    // one lamp of strength 0.6 gives 0.36 / 0.72, half the longest slant.
    float weights = FAINT_LIGHT * FAINT_LIGHT;
    for (const Lighting::Lamp& lamp : lighting.Lamps) {
        const float strength = lamp.StrengthAt(glm::distance(lamp.Position, point));
        sum += Normalized(point - lamp.Position) * (strength * strength);
        weights += strength * strength;
    }
    return Flat(sum) / weights * LONGEST_SLANT;
}

} // namespace

void AddActorShadow(QuadBatch& batch, MeshRenderer& renderer, const Lighting& lighting) {
    const float floor = renderer.GetNode().Position().y;
    const auto onFloor = [&](const Vec3& point) { return Vec3(point.x, floor + ABOVE_FLOOR, point.z); };
    const auto shade = [&](float darkness) { return Color(0, 0, 0, darkness * renderer.Solidity()); };

    const Extent bounds = renderer.Bounds();
    // Half the mean width: bounds of 0.8 by 0.4 give 0.3.
    const float pool = (bounds.Size().x + bounds.Size().z) / 4;
    batch.AddSprite(onFloor(bounds.Center()), Axis::RIGHT * pool, Axis::FORWARD * pool, shade(POOL_DARKNESS));

    const Vec3 slant = SlantAt(onFloor(bounds.Center()), lighting);
    const Quat heading = LookRotation(slant);
    for (const Vec4& lump : renderer.Lumps()) {
        // A lump's w is its radius. At 2.5 metres up its shade has halved, from 0.42 to 0.21.
        const float height = std::max(lump.y - floor, 0.0f);
        const float radius = lump.w * SOFTNESS;
        batch.AddSprite(onFloor(Vec3(lump) + slant * height), heading * Axis::RIGHT * radius,
                        heading * Axis::FORWARD * (radius * (1 + glm::length(slant) / 2)),
                        shade(LIMB_DARKNESS * FADING_HEIGHT / (FADING_HEIGHT + height)));
    }
}
