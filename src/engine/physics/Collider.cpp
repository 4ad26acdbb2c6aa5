/*
 * Keeps a collider known to ColliderSet while it is enabled, and works out what a trigger touches.
 * Sense compares the solids found now with those of the last step and tells enter, stay or exit
 * for each; Heeds decides which solids count, from IsTrigger and from the pairs set to ignore each
 * other.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace {

bool Holds(const std::vector<Ref<Collider>>& colliders, const Collider* wanted) {
    return std::ranges::find(colliders, wanted, &Ref<Collider>::Get) != colliders.end();
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("Center", Center);
    fields("IsTrigger", IsTrigger);
}

void Collider::OnEnable() {
    ColliderSet::Instance().Add(*this);
}

void Collider::OnDisable() {
    ColliderSet::Instance().Remove(*this);
    // Cleared without telling any exits; once enabled again, whatever it touches is entered anew.
    _touching.clear();
}

void Collider::OnMoved() {
    ColliderSet::Instance().NoteMoved(*this);
}

Vec3 Collider::WorldCenter() const {
    return GetNode().ToWorld(Center);
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    // A pair is kept on one side only, whichever asked last, so both lists are cleaned first.
    // Heeds looks in both.
    std::erase_if(_ignored, [&other](const Ref<Collider>& entry) { return !entry || entry.Get() == &other; });
    std::erase_if(other._ignored, [this](const Ref<Collider>& entry) { return entry.Get() == this; });
    if (ignore)
        _ignored.emplace_back(other);
}

bool Collider::Heeds(const Collider& other) const {
    return !other.IsTrigger && !Holds(_ignored, &other) && !Holds(other._ignored, this);
}

std::vector<Ref<Collider>> Collider::FindTouching() {
    // World() has to come first: it builds _body if the collider has just been enabled.
    CollisionWorld& world = ColliderSet::Instance().World();
    std::vector<Ref<Collider>> touching;
    for (const auto& overlap : world.Overlaps(*_body, Physics::LayersMeeting(GetNode().GetLayer()).Bits)) {
        if (Collider& other = ColliderSet::OwnerOf(*overlap.Other); Heeds(other))
            touching.emplace_back(other);
    }
    return touching;
}

void Collider::Sense() {
    const std::vector<Ref<Collider>> now = FindTouching();
    // _touching is replaced before any callback, so one that disables this collider leaves it
    // empty.
    const std::vector<Ref<Collider>> before = std::exchange(_touching, now);
    for (const Ref<Collider>& other : before) {
        if (!Holds(now, other))
            Tell(&Component::OnTriggerExit, other);
    }
    for (const Ref<Collider>& other : now)
        Tell(Holds(before, other) ? &Component::OnTriggerStay : &Component::OnTriggerEnter, other);
}

void Collider::Tell(void (Component::*callback)(Collider&), const Ref<Collider>& other) {
    // Asked again at every node, since a callback may stop or destroy either collider.
    for (Node* node = &GetNode(); node && IsRunning() && other && other->IsRunning(); node = node->Parent())
        node->Notify([&](Component& component) { (component.*callback)(*other); });
}
