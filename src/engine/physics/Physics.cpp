#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/physics/ColliderSet.h"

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
            matrix[other.Index].Add(layer);
        }
    }
    return matrix;
}

} // namespace

std::optional<CastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers) {
    return SphereCast(origin, 0, direction, distance, layers);
}

std::optional<CastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                           LayerMask layers) {
    const Vec3 end = origin + Normalized(direction) * distance;
    const auto hits = ColliderSet::Instance().World().Cast(origin, end, radius, layers.Bits);
    if (hits.empty())
        return std::nullopt;
    const CollisionWorld::Hit& nearest = hits.front();
    return CastHit{&ColliderSet::OwnerOf(*nearest.Struck), nearest.Point, nearest.Normal, nearest.Share * distance};
}

bool Physics::IsCapsuleBlocked(const Vec3& center, float radius, float height, LayerMask layers) {
    Body capsule(CapsuleShape{radius, height});
    capsule.Place(center);
    return std::ranges::any_of(ColliderSet::Instance().World().Overlaps(capsule, layers.Bits),
                               [](const auto& overlap) { return !ColliderSet::OwnerOf(*overlap.Other).IsTrigger; });
}

LayerMask Physics::LayersMeeting(Layer layer) {
    static const LayerMatrix matrix = LoadLayerMatrix();
    return matrix[layer.Index];
}

void Physics::SenseTriggers() {
    for (const Ref<Collider>& trigger : ColliderSet::Instance().Triggers()) {
        if (trigger && trigger->IsRunning())
            trigger->Sense();
    }
}
