#pragma once

#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

class Model;

/// The cheapest collider, and the one to prefer for scenery.
class BoxCollider : public Collider {
public:
    Vec3 Size{1};

    void Describe(Fields& fields) override;

protected:
    Shape MakeShape(const Vec3& scale) const override;
};

/// A ball.
class SphereCollider : public Collider {
public:
    float Radius = 0.5f;
    /// For a fast trigger: it also senses what it has passed through since the last step.
    bool IsSwept = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Where the centre of a swept sphere was when it met the first thing of the last step.
    const Vec3& FirstContact() const { return _firstContact; }

protected:
    Shape MakeShape(const Vec3& scale) const override;
    std::vector<Ref<Collider>> FindTouching() override;

private:
    Vec3 _lastCenter{0};
    Vec3 _firstContact{0};
};

/// A cylinder along y with round ends, which count towards its height.
class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2;
    /// Puts its lowest point at the node instead of its middle.
    bool StandsOnNode = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    Shape MakeShape(const Vec3& scale) const override;
};

/// The triangles of a model at rest. It is a skin, with nothing inside.
class MeshCollider : public Collider {
public:
    Asset<::Model> Model;

    void Describe(Fields& fields) override;

protected:
    Shape MakeShape(const Vec3& scale) const override;
};
