#pragma once

#include "engine/physics/Body.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <cstdint>
#include <optional>
#include <vector>

/// Bullet's collision world, used for questions alone: nothing is simulated and no pairs are tracked, so a body that
/// stands still costs nothing. Bodies are sorted into groups, one bit each.
class CollisionWorld {
public:
    struct Hit {
        const Body* Struck = nullptr;
        float Share = 1; ///< Of the way from start to end.
        Vec3 Point{};
        Vec3 Normal{};
    };

    struct Overlap {
        const Body* Other = nullptr;
        Vec3 Normal{}; ///< The way out of the other body.
        float Depth = 0;
    };

    CollisionWorld();

    void Add(Body& body, std::uint32_t group);
    void Remove(Body& body);
    void Moved(Body& body);

    /// Every body that a sphere meets between two points, nearest first, but for those that it starts in. A radius of
    /// 0 makes it a ray.
    std::vector<Hit> Cast(const Vec3& from, const Vec3& to, float radius, std::uint32_t groups);

    /// The deepest overlap with each other body, oldest body first. `body` itself need not be in the world.
    std::vector<Overlap> Overlaps(Body& body, std::uint32_t groups);

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btNullPairCache _noPairs;
    btDbvtBroadphase _broadphase{&_noPairs};
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
};
