/*
 * Answers two questions about bodies: what a ray or a moving ball meets, and what a body overlaps.
 * Both first take candidates from Bullet's broad phase by their bounds and group bits, then test
 * each one exactly. Cast sorts its hits by distance, while Overlaps keeps the order in which
 * bodies were added. Nothing is stepped or pushed here.
 */
#include "engine/physics/CollisionWorld.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace {

using Hit = CollisionWorld::Hit;

/// Gathers the bodies of some groups whose bounds a query touches.
struct Candidates : btBroadphaseRayCallback {
    std::uint32_t Groups;
    std::vector<Body*> Bodies;

    explicit Candidates(std::uint32_t groups) : Groups(groups) {}

    // The broad phase reads these to clip the ray against bounds. The whole ray counts as 1: for a
    // way of (4, 0, 0) the inverse is 0.25, and a plane 2 away is met at 0.5. An axis without
    // movement gets a huge number in place of a division by zero.
    void AimAlong(const btVector3& way) {
        m_lambda_max = 1;
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            m_rayDirectionInverse[axis] = way[axis] == 0 ? BT_LARGE_FLOAT : 1 / way[axis];
            m_signs[axis] = way[axis] < 0;
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & Groups)
            Bodies.push_back(static_cast<Body*>(proxy->m_clientObject));
        return true;
    }

    /// The tree's own order depends on its history, which must not decide anything.
    const std::vector<Body*>& OldestFirst() {
        std::ranges::sort(Bodies, {}, [](const Body* body) { return body->getBroadphaseHandle()->getUid(); });
        return Bodies;
    }
};

// Keeps the deepest contact of one pair. Deepest.Other must be set before the test, since it tells
// which way the normal has to face.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    CollisionWorld::Overlap Deepest;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (-point.getDistance() > Deepest.Depth) {
            // Bullet may take the pair in either order, and its normal points from the second to
            // the first. It is turned so that it leads out of Other.
            const bool isSwapped = first->getCollisionObject() == Deepest.Other;
            Deepest.Depth = -point.getDistance();
            Deepest.Normal = FromBullet(isSwapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        }
        return 0;
    }
};

btTransform At(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

/// Bullet's general ray is a centimetre off on a wide floor, which would shake the view of whoever walks on it.
std::optional<Hit> CastRayAtBox(const btVector3& from, const btVector3& to, const Body& body) {
    // In its own space the box is lined up with the axes, so a test against plain bounds is exact.
    const btTransform& place = body.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(body.getCollisionShape())->getHalfExtentsWithMargin();
    // Goes in as the end of the ray and comes out as the share where it enters; a start inside the
    // box gives 0, which Cast drops.
    btScalar share = 1;
    btVector3 normal(0, 0, 0);
    if (!btRayAabb(place.invXform(from), place.invXform(to), -half, half, share, normal))
        return std::nullopt;
    const Vec3 outward = Normalized(FromBullet(place.getBasis() * normal));
    const bool facesRay = glm::dot(outward, FromBullet(to - from)) < 0;
    return Hit{&body, share, FromBullet(from.lerp(to, share)), facesRay ? outward : -outward};
}

std::optional<Hit> CastRay(const btVector3& from, const btVector3& to, Body& body) {
    if (body.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return CastRayAtBox(from, to, body);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(At(from), At(to), &body, body.getCollisionShape(), body.getWorldTransform(),
                                    result);
    if (!result.hasHit())
        return std::nullopt;
    return Hit{&body, result.m_closestHitFraction, FromBullet(result.m_hitPointWorld),
               FromBullet(result.m_hitNormalWorld)};
}

std::optional<Hit> CastSphere(const btVector3& from, const btVector3& to, float radius, Body& body) {
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), &body, body.getCollisionShape(),
                                        body.getWorldTransform(), result, 0);
    if (!result.hasHit())
        return std::nullopt;
    return Hit{&body, result.m_closestHitFraction, FromBullet(result.m_hitPointWorld),
               FromBullet(result.m_hitNormalWorld)};
}

} // namespace

CollisionWorld::CollisionWorld() {
    // Puts off the search for overlapping pairs when a body is added or moved; the queries here do
    // not use pairs.
    _broadphase.m_deferedcollide = true;
}

void CollisionWorld::Add(Body& body, std::uint32_t group) {
    _world.addCollisionObject(&body, static_cast<int>(group));
}

void CollisionWorld::Remove(Body& body) {
    _world.removeCollisionObject(&body);
}

void CollisionWorld::Moved(Body& body) {
    // The broad phase keeps its own copy of the bounds, so a body that was placed anew may be
    // missed until this is called.
    _world.updateSingleAabb(&body);
}

std::vector<Hit> CollisionWorld::Cast(const Vec3& from, const Vec3& to, float radius, std::uint32_t groups) {
    if (from == to)
        return {};
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    // Widens the search by the ball's radius, or a body that the ball only grazes would not become
    // a candidate.
    const btVector3 girth(radius, radius, radius);
    Candidates candidates(groups);
    candidates.AimAlong(end - start);
    _broadphase.rayTest(start, end, candidates, -girth, girth);

    std::vector<Hit> hits;
    for (Body* body : candidates.OldestFirst()) {
        const std::optional<Hit> hit = radius > 0 ? CastSphere(start, end, radius, *body) : CastRay(start, end, *body);
        if (hit && hit->Share > 0)
            hits.push_back(*hit);
    }
    // Stable, so bodies at an equal share stay in the order they were added.
    std::ranges::stable_sort(hits, {}, &Hit::Share);
    return hits;
}

std::vector<CollisionWorld::Overlap> CollisionWorld::Overlaps(Body& body, std::uint32_t groups) {
    btVector3 low;
    btVector3 high;
    // The body need not be in the world itself; if it is, it may turn up among the candidates and
    // is skipped.
    body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
    Candidates candidates(groups);
    _broadphase.aabbTest(low, high, candidates);

    std::vector<Overlap> overlaps;
    for (Body* other : candidates.OldestFirst()) {
        if (other == &body)
            continue;
        DeepestContact contact;
        contact.Deepest.Other = other;
        _world.contactPairTest(&body, other, contact);
        // Bounds can overlap while the shapes do not.
        if (contact.Deepest.Depth > 0)
            overlaps.push_back(contact.Deepest);
    }
    return overlaps;
}
