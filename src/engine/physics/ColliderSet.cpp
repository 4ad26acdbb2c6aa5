/*
 * Brings Bullet's bodies up to date as late as possible. Add and NoteMoved only queue a collider;
 * World() refreshes the queue before it returns the world, so every query must go through it.
 * _isStale mirrors membership of _stale and keeps out duplicates.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/scene/Node.h"

namespace {

constexpr float SAME_SCALE = 0.001f;

} // namespace

ColliderSet& ColliderSet::Instance() {
    static ColliderSet set;
    return set;
}

void ColliderSet::Add(Collider& collider) {
    NoteMoved(collider);
    if (collider.IsTrigger)
        _triggers.push_back(&collider);
}

void ColliderSet::Remove(Collider& collider) {
    if (std::exchange(collider._isStale, false))
        std::erase(_stale, &collider);
    std::erase(_triggers, &collider);
    // A handle means that the body is in the world; one disabled before any query has none.
    if (collider._body && collider._body->getBroadphaseHandle())
        _world.Remove(*collider._body);
}

void ColliderSet::NoteMoved(Collider& collider) {
    if (!std::exchange(collider._isStale, true))
        _stale.push_back(&collider);
}

CollisionWorld& ColliderSet::World() {
    for (Collider* collider : _stale)
        Refresh(*collider);
    _stale.clear();
    return _world;
}

void ColliderSet::Refresh(Collider& collider) {
    const Node& node = collider.GetNode();
    std::unique_ptr<Body>& body = collider._body;
    const Vec3 scale = node.WorldScale();
    // The scale is built into the shape, so a change of it needs a new body; a mere move does not.
    if (!body || glm::distance(scale, collider._bodyScale) > SAME_SCALE) {
        if (body && body->getBroadphaseHandle())
            _world.Remove(*body);
        body = std::make_unique<Body>(collider.MakeShape(scale));
        body->setUserPointer(&collider);
        collider._bodyScale = scale;
    }

    body->Place(collider.WorldCenter(), node.Rotation());
    // The group is given on adding only: layer 3 becomes 1 << 3 = 8.
    if (body->getBroadphaseHandle())
        _world.Moved(*body);
    else
        _world.Add(*body, 1u << node.GetLayer().Index);
    collider._isStale = false;
}
