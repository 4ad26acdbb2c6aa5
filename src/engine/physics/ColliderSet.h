#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"

/// The running colliders and their bodies. Showing or moving one is only noted; its body follows at the next question,
/// so a room that is built and hidden within a frame never reaches Bullet.
class ColliderSet {
public:
    static ColliderSet& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);

    /// With every body where its node is.
    CollisionWorld& World();
    std::vector<Ref<Collider>> Triggers() const { return {_triggers.begin(), _triggers.end()}; }

    static Collider& OwnerOf(const Body& body) { return *static_cast<Collider*>(body.getUserPointer()); }

private:
    void Refresh(Collider& collider);

    CollisionWorld _world;
    std::vector<Collider*> _stale;
    std::vector<Collider*> _triggers;
};
