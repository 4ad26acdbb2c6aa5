/*
 * Ties a Bullet collision object to the memory that its shape points into, and converts vectors
 * both ways between the engine and Bullet.
 */
#pragma once

#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>

class btTriangleMesh;

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A shape at a place, as Bullet holds it. Only the physics code sees this.
class Body : public btCollisionObject {
public:
    explicit Body(const Shape& shape);
    ~Body() override;

    void Place(const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0));
    Vec3 Position() const { return FromBullet(getWorldTransform().getOrigin()); }

private:
    void Build(const BoxShape& box);
    void Build(const CapsuleShape& capsule);
    void Build(const TriangleShape& triangles);

    // Declared before _shape so that it is destroyed after it: a mesh shape keeps a pointer to
    // these triangles.
    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
};
