/*
 * Turns one of the engine's shapes into the Bullet shape that fits it and hands that to the
 * collision object. The constructor lets the variant pick a Build overload, which must fill _shape
 * before setCollisionShape takes its pointer.
 */
#include "engine/physics/Body.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace {

/// Bullet rounds a box's edges by this much; its own default would swallow a thin plank.
constexpr float BOX_MARGIN = 0.002f;

} // namespace

Body::Body(const Shape& shape) {
    std::visit([this](const auto& form) { Build(form); }, shape);
    setCollisionShape(_shape.get());
}

Body::~Body() = default;

void Body::Place(const Vec3& position, const Quat& rotation) {
    setWorldTransform(btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)));
}

void Body::Build(const BoxShape& box) {
    // Bullet wants half sizes. A side of 0.001 is raised to a half size of 0.004, which leaves a
    // core inside the margin.
    _shape = std::make_unique<btBoxShape>(ToBullet(glm::max(box.Size / 2.0f, 2 * BOX_MARGIN)));
    _shape->setMargin(BOX_MARGIN);
}

void Body::Build(const CapsuleShape& capsule) {
    // Bullet counts a capsule's height without its round ends: 2 high with a radius of 0.5 leaves
    // a shaft of 1.
    const float shaft = capsule.Height - 2 * capsule.Radius;
    if (shaft > 0)
        _shape = std::make_unique<btCapsuleShape>(capsule.Radius, shaft);
    else
        _shape = std::make_unique<btSphereShape>(capsule.Radius);
}

void Body::Build(const TriangleShape& triangles) {
    const std::vector<Vec3>& corners = triangles.Corners;
    if (corners.empty()) {
        _shape = std::make_unique<btEmptyShape>();
        return;
    }
    _triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t first = 0; first < corners.size(); first += 3)
        _triangles->addTriangle(ToBullet(corners[first]), ToBullet(corners[first + 1]), ToBullet(corners[first + 2]));
    // The tree shape only points at the triangles, so _triangles has to live as long as it does.
    _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), /*useQuantizedAabbCompression=*/true);
}
