/*
 * Follows each finger from down to up and tells the nodes it meets. Dispatch feeds Handle the
 * postponed events, then the new ones, and Handle passes them to Land, Move or Lift, or puts them
 * off. The touches map holds a finger only while it is down, with the node under it and the node
 * that got the down.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerTarget.h"

namespace {

/// A finger on the glass.
struct Touch {
    PointerEvent Last;
    int DownFrame = 0;
    Ref<Node> Under;
    Ref<Node> Pressed;
};

std::map<int, Touch> touches;
/// A tap shorter than a frame is lifted in the next one, so that whoever polls a key sees it held.
std::vector<FingerEvent> postponed;

void Tell(Node* node, void (Component::*callback)(const PointerEvent&), const PointerEvent& pointer) {
    if (node)
        node->Notify([&](Component& component) { (component.*callback)(pointer); });
}

// Only the front-most counts: if it takes no input, it still hides those behind it.
Node* TargetAt(const Vec2& point) {
    const std::vector<Node*> targets = Interface::TargetsAt(point);
    return !targets.empty() && Interface::TakesInput(*targets.front()) ? targets.front() : nullptr;
}

void PassOver(Touch& touch, Node* node) {
    if (touch.Under == node)
        return;
    Tell(std::exchange(touch.Under, node), &Component::OnPointerExit, touch.Last);
    Tell(touch.Under, &Component::OnPointerEnter, touch.Last);
}

void Land(const FingerEvent& event) {
    Touch& touch = touches[event.Finger] = {{event.Finger, event.Position}, Time::Frame()};
    PassOver(touch, TargetAt(event.Position));
    touch.Pressed = touch.Under;
    Tell(touch.Pressed, &Component::OnPointerDown, touch.Last);
}

void Move(Touch& touch, const Vec2& position) {
    if (position == touch.Last.Position)
        return;
    touch.Last = {touch.Last.Finger, position, position - touch.Last.Position};
    PassOver(touch, TargetAt(position));
    // A pressed node that stops taking input gets no more drags, but Lift makes no such check, so
    // its up still comes.
    if (touch.Pressed && Interface::TakesInput(*touch.Pressed))
        Tell(touch.Pressed, &Component::OnPointerDrag, touch.Last);
}

void Lift(Touch& touch) {
    Tell(touch.Pressed, &Component::OnPointerUp, touch.Last);
    PassOver(touch, nullptr);
}

void Handle(const FingerEvent& event) {
    const auto touch = touches.find(event.Finger);
    const bool isDown = touch != touches.end();
    const bool isHasty = isDown && event.What == FingerEvent::Change::Up && touch->second.DownFrame == Time::Frame();
    // Once one event of a finger waits, its later ones must wait too, to keep their order: with
    // down, up, down in one frame, the up and the second down both go to the next.
    if (isHasty || std::ranges::count(postponed, event.Finger, &FingerEvent::Finger) > 0) {
        postponed.push_back(event);
    } else if (!isDown) {
        if (event.What == FingerEvent::Change::Down)
            Land(event);
    } else if (event.What == FingerEvent::Change::Up) {
        Lift(touch->second);
        touches.erase(touch);
    } else {
        Move(touch->second, event.Position);
    }
}

} // namespace

void Pointers::Dispatch() {
    // The list is emptied first, as Handle may add to it.
    for (const FingerEvent& event : std::exchange(postponed, {}))
        Handle(event);
    for (const FingerEvent& event : Input::FingerEvents())
        Handle(event);
}

void Pointers::Reset() {
    touches.clear();
    postponed.clear();
}
