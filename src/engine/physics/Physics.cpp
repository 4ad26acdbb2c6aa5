/*
 * Answers casts and overlap tests by asking the collision world that ColliderSet holds, then
 * turning the bodies it returns into their colliders. The world filters by layer bits; casters and
 * triggers are filtered here afterwards. The layer matrix is a separate table, read from its file
 * once.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/physics/ColliderSet.h"
#include "engine/scene/Node.h"

#include <array>

namespace {

using LayerMatrix = std::array<LayerMask, Layer::MAX_COUNT>;

LayerMatrix LoadLayerMatrix() {
    LayerMatrix matrix;
    const DataNode file = Assets::ReadData("config/physics.yaml");
    for (const DataNode& row : file["meets"]) {
        const Layer layer = Layer::Named(row.Key());
        for (const DataNode& name : row.OneOrMany()) {
            Layer other;
            other.Load(name);
            matrix[layer.Index].Add(other);
            // Written both ways, so a pair needs listing under only one of its layers.
            matrix[other.Index].Add(layer);
        }
    }
    return matrix;
}

} // namespace

std::optional<CastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers,
                                        const Node* caster) {
    return SphereCast(origin, 0, direction, distance, layers, caster);
}

std::optional<CastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                           LayerMask layers, const Node* caster) {
    // The direction may have any length but zero; the distance alone sets how far the cast
    // reaches.
    const Vec3 end = origin + Normalized(direction) * distance;
    // Hits come nearest first, so the first one outside the caster is the answer. A Share of 0.25
    // on an 8 metre cast gives a Distance of 2.
    for (const auto& hit : ColliderSet::Instance().World().Cast(origin, end, radius, layers.Bits)) {
        if (Collider& struck = ColliderSet::OwnerOf(*hit.Struck); !caster || !struck.GetNode().IsWithin(*caster))
            return CastHit{&struck, hit.Point, hit.Normal, hit.Share * distance};
    }
    return std::nullopt;
}

bool Physics::IsCapsuleBlocked(const Vec3& center, float radius, float height, LayerMask layers) {
    Body capsule(CapsuleShape{radius, height});
    capsule.Place(center);
    return std::ranges::any_of(ColliderSet::Instance().World().Overlaps(capsule, layers.Bits),
                               [](const auto& overlap) { return !ColliderSet::OwnerOf(*overlap.Other).IsTrigger; });
}

LayerMask Physics::LayersMeeting(Layer layer) {
    // Loaded at the first call and kept, so later edits to the file have no effect while the
    // program runs.
    static const LayerMatrix matrix = LoadLayerMatrix();
    return matrix[layer.Index];
}

void Physics::SenseTriggers() {
    for (const Ref<Collider>& trigger : ColliderSet::Instance().Triggers()) {
        if (trigger && trigger->IsRunning())
            trigger->Sense();
    }
}
