/*
 * Decorations that move by themselves, one pulsing along a curve and one turning at a random
 * speed, both paced by elapsed time and not by frames.
 */
#include "world/decor/MotionDecor.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

void TransformAnimator::Describe(Fields& fields) {
    fields("AnimaionSpeed", AnimaionSpeed);
    fields("AnimationCurve", AnimationCurve);
}

void TransformAnimator::OnFrame() {
    constexpr float CURVE_LENGTH = 2;
    _time += Time::Delta() * AnimaionSpeed;
    // The overshoot is dropped: 2.03 becomes 0, not 0.03.
    if (_time > CURVE_LENGTH)
        _time = 0;
    GetNode().SetLocalScale(Vec3(1 + AnimationCurve.Evaluate(_time)));
}

void RandomRotator::Describe(Fields& fields) {
    fields("Rotation", Rotation);
}

void RandomRotator::OnEnable() {
    // A limit of 30 draws between -30 and 30; a limit of 0 keeps that axis still.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        _spin[axis] = Random::Range(-Rotation[axis], Rotation[axis]);
}

void RandomRotator::OnFrame() {
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * FromEuler(_spin * Time::Delta())));
}

void SinkIn::Describe(Fields& fields) {
    fields("Activated", Activated);
    fields("Speed", Speed);
    fields("MinY", MinY);
}
