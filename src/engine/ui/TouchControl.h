#pragma once

#include "engine/ui/PointerTarget.h"

#include <optional>

class Element;

/// A part of the screen that turns one finger into two axes, asked for by name.
class TouchControl : public PointerTarget {
public:
    std::string ControlName;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    /// A control of that name is shown.
    static bool IsActive(std::string_view name);
    /// Zero when there is none, or no finger on it.
    static Vec2 Axis(std::string_view name);

protected:
    virtual void Grab(const PointerEvent&) {}
    virtual void Follow(const PointerEvent& pointer) = 0;
    virtual void LetGo() {}
    virtual Vec2 CurrentAxis() const = 0;

private:
    std::optional<int> _finger;
};

/// A stick that comes to where the finger lands in its rectangle. Its axis is at most 1 long.
class Joystick : public TouchControl {
public:
    Ref<Element> Base;
    /// A child of the base.
    Ref<Element> Knob;
    /// How far the knob travels.
    float Reach = 100;
    /// The share of that which counts as rest.
    float DeadZone = 0.1f;

    void Describe(Fields& fields) override;

protected:
    void Grab(const PointerEvent& pointer) override;
    void Follow(const PointerEvent& pointer) override;
    void LetGo() override;
    Vec2 CurrentAxis() const override;

private:
    Vec2 _restingPlace{0};
};

/// A surface whose axis is the speed of the finger on it, so that axis times frame time adds up to the way it went.
class Touchpad : public TouchControl {
public:
    /// The canvas units a second that make an axis of 1.
    float UnitSpeed = 1000;

    void Describe(Fields& fields) override;

protected:
    void Follow(const PointerEvent& pointer) override;
    Vec2 CurrentAxis() const override;

private:
    Vec2 _movement{0};
    int _movementFrame = 0;
};
