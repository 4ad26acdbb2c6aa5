#pragma once

#include "engine/physics/Colliders.h"

/// The solid box of a piece of scenery, which stands on its node.
class Obstacle : public BoxCollider {
public:
    /// Width, height and depth.
    Vec3 Bulk{1};
    /// Moves the middle of its foot off the node.
    Vec3 Shift{0};

    void Describe(Fields& fields) override;
    void OnCreate() override;
};
