#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <memory>

class Body;

/// A form that casts can hit, on its node's layer. A solid one stops movers. A trigger instead senses the solids of the
/// layers that its own meets, and tells the components of its node and of the nodes above.
class Collider : public Component {
public:
    Vec3 Center{0};
    bool IsTrigger = false;

    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 WorldCenter() const;

    /// Lets two colliders pass through each other, or meet again.
    void IgnoreCollision(Collider& other, bool ignore = true);
    /// Whether `other` is something solid that this one does not ignore.
    bool Heeds(const Collider& other) const;

protected:
    virtual Shape MakeShape(const Vec3& scale) const = 0;

    /// The solids that a trigger touches at this step.
    virtual std::vector<Ref<Collider>> FindTouching();

private:
    friend class ColliderSet;
    friend class Physics;

    void Sense();
    void Tell(void (Component::*callback)(Collider&), const Ref<Collider>& other);

    std::unique_ptr<Body> _body;
    Vec3 _bodyScale{0};
    bool _isStale = false;
    std::vector<Ref<Collider>> _ignored;
    std::vector<Ref<Collider>> _touching;
};
