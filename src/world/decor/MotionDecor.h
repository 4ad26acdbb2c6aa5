#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Pulses: its scale is 1 plus a curve that runs from 0 to 2, over and over.
class TransformAnimator : public Component {
public:
    float AnimaionSpeed = 1;
    Curve AnimationCurve;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float _time = 0;
};

/// Spins at a speed that is drawn each time it is shown.
class RandomRotator : public Component {
public:
    /// The most degrees a second about each axis, either way.
    Vec3 Rotation{0};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Vec3 _spin{0};
};

/// Meant to sink its object into the floor; it is kept for the designers' scenes and leaves the object where it is.
class SinkIn : public Component {
public:
    bool Activated = false;
    float Speed = 1;
    float MinY = -10;

    void Describe(Fields& fields) override;
};

/// Marks cloth that the designers' scenes weave; the game gives it no behaviour.
class Woven : public Component {};
