/*
 * Makes the shape of each kind of collider at its node's scale; ColliderSet places the body, so a
 * shape carries no position or rotation of the node. The swept sphere also remembers its centre
 * from step to step and adds what lies between the two to what it touches now.
 */
#include "engine/physics/Colliders.h"

#include "engine/assets/Model.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", Size);
}

Shape BoxCollider::MakeShape(const Vec3& scale) const {
    return BoxShape{Size * scale};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
    fields("IsSwept", IsSwept);
}

void SphereCollider::OnEnable() {
    Collider::OnEnable();
    // The first sweep starts here, not at the origin or where it was when last disabled.
    _lastCenter = WorldCenter();
}

Shape SphereCollider::MakeShape(const Vec3& scale) const {
    return CapsuleShape{Radius * std::max({scale.x, scale.y, scale.z})};
}

std::vector<Ref<Collider>> SphereCollider::FindTouching() {
    std::vector<Ref<Collider>> touching = Collider::FindTouching();
    if (!IsSwept)
        return touching;

    // What lay on the way comes first, in the order it was met.
    const Vec3 from = std::exchange(_lastCenter, WorldCenter());
    const LayerMask layers = Physics::LayersMeeting(GetNode().GetLayer());
    std::vector<Ref<Collider>> passed;
    _firstContact = _lastCenter;
    for (const auto& hit : ColliderSet::Instance().World().Cast(from, _lastCenter, Radius, layers.Bits)) {
        if (Collider& other = ColliderSet::OwnerOf(*hit.Struck); Heeds(other)) {
            // Hits are sorted, so only the first heeded one sets this: from 0 to 10 with a share
            // of 0.25 it is 2.5.
            if (passed.empty())
                _firstContact = Lerp(from, _lastCenter, hit.Share);
            passed.emplace_back(other);
            std::erase(touching, &other);
        }
    }
    touching.insert(touching.begin(), passed.begin(), passed.end());
    return touching;
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
    fields("Height", Height);
    fields("StandsOnNode", StandsOnNode);
}

void CapsuleCollider::OnCreate() {
    // A height below the diameter makes a ball, whose centre is a radius up: height 0.6 and radius
    // 0.5 give 0.5.
    if (StandsOnNode)
        Center.y = std::max(Height / 2, Radius);
}

Shape CapsuleCollider::MakeShape(const Vec3& scale) const {
    return CapsuleShape{Radius * std::max(scale.x, scale.z), Height * scale.y};
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Model", Model);
}

// Takes the rotation out of the node's matrix, because Place gives it to the body and it would
// count twice.
Shape MeshCollider::MakeShape(const Vec3&) const {
    // A mirrored node has a scale that its lengths do not tell.
    const Mat3 stretch = Mat3(glm::inverse(GetNode().Rotation())) * Mat3(GetNode().WorldMatrix());
    TriangleShape triangles;
    for (const Mesh& mesh : Model->Meshes) {
        for (const std::uint32_t index : mesh.Indices)
            triangles.Corners.push_back(stretch * mesh.Vertices[index].Position);
    }
    return triangles;
}
