/*
 * Binds a control to the first finger that lands on it and turns that finger's path into an axis,
 * found by the control's name in a shared list of enabled controls. The base class lets only the
 * bound finger's events through to the hooks of its subclasses. A joystick keeps its state in the
 * knob's position, a touchpad in the movement gathered during a frame.
 */
#include "engine/ui/TouchControl.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Placement.h"

namespace {

std::vector<TouchControl*> shownControls;

// Of two controls with one name, the one enabled first answers.
const TouchControl* Find(std::string_view name) {
    const auto found = std::ranges::find(shownControls, name, &TouchControl::ControlName);
    return found == shownControls.end() ? nullptr : *found;
}

} // namespace

void TouchControl::Describe(Fields& fields) {
    fields("ControlName", ControlName);
}

void TouchControl::OnEnable() {
    shownControls.push_back(this);
}

void TouchControl::OnDisable() {
    std::erase(shownControls, this);
    // A control disabled under a finger gets no later release to rely on, so it lets go here.
    if (std::exchange(_finger, std::nullopt))
        LetGo();
}

void TouchControl::OnPointerDown(const PointerEvent& pointer) {
    if (_finger)
        return;
    _finger = pointer.Finger;
    Grab(pointer);
}

void TouchControl::OnPointerDrag(const PointerEvent& pointer) {
    // An empty optional equals no number, so drags without a grab are ignored too.
    if (_finger == pointer.Finger)
        Follow(pointer);
}

void TouchControl::OnPointerUp(const PointerEvent& pointer) {
    if (_finger != pointer.Finger)
        return;
    _finger.reset();
    LetGo();
}

bool TouchControl::IsActive(std::string_view name) {
    return Find(name) != nullptr;
}

Vec2 TouchControl::Axis(std::string_view name) {
    const TouchControl* control = Find(name);
    return control ? control->CurrentAxis() : Vec2(0);
}

void Joystick::Describe(Fields& fields) {
    TouchControl::Describe(fields);
    fields("Base", Base);
    fields("Knob", Knob);
    fields("Reach", Reach);
    fields("DeadZone", DeadZone);
}

void Joystick::Grab(const PointerEvent& pointer) {
    _restingPlace = Base->Position;
    Base->SetScreenPosition(pointer.Position);
}

void Joystick::Follow(const PointerEvent& pointer) {
    const Vec2 offset = Placement::Of(Base->GetNode()).ToLocal(pointer.Position);
    // With a reach of 100, an offset of (300, 0) puts the knob at (100, 0).
    Knob->Position = Normalized(offset) * std::min(glm::length(offset), Reach);
}

void Joystick::LetGo() {
    if (!Base || !Knob)
        return;
    Base->Position = _restingPlace;
    Knob->Position = {0, 0};
}

Vec2 Joystick::CurrentAxis() const {
    const Vec2 axis = Knob->Position / Reach;
    return glm::length(axis) > DeadZone ? axis : Vec2(0);
}

void Touchpad::Describe(Fields& fields) {
    TouchControl::Describe(fields);
    fields("UnitSpeed", UnitSpeed);
}

void Touchpad::Follow(const PointerEvent& pointer) {
    // The first drag of a frame drops the sum of an earlier one, and further drags in that frame
    // add to it.
    if (std::exchange(_movementFrame, Time::Frame()) != Time::Frame())
        _movement = {0, 0};
    _movement += pointer.Movement / Canvas::PixelsPerUnit();
}

Vec2 Touchpad::CurrentAxis() const {
    // A resting finger leaves an old sum behind, which must not count. The second test prevents a
    // division by zero.
    const bool hasMoved = _movementFrame == Time::Frame() && Time::UnscaledDelta() > 0;
    // 20 units in 0.02 seconds are 1000 a second, an axis of 1 at the default speed.
    return hasMoved ? _movement / (Time::UnscaledDelta() * UnitSpeed) : Vec2(0);
}
