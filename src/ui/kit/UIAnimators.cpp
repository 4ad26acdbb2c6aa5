/*
 * Drives colour, scale and position from repeating curves. Each value is computed afresh from real
 * time, not stepped from frame to frame, so animators with the same curve and speed stay in step
 * and a pause of game time does not stop them.
 */
#include "ui/kit/UIAnimators.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace {

// Wraps the scaled time at the curve's end: at 7.5 seconds, speed 2 and an end of 4, 15 becomes 3.
// A curve without length is read at 0, as a remainder by zero is not a number.
float ValueNow(const Curve& curve, float speed) {
    const double time = curve.EndTime() > 0 ? std::fmod(Time::Real() * speed, curve.EndTime()) : 0;
    return curve.Evaluate(static_cast<float>(time));
}

} // namespace

void UITextAnimator::Describe(Fields& fields) {
    fields("ColorAnimationSpeed", ColorAnimationSpeed);
    fields("Color01", Color01);
    fields("Color02", Color02);
    fields("ColorAnimatioCurve", ColorAnimatioCurve);
}

void UITextAnimator::AnimateColor() {
    // The Graphic is looked up only when the animation is on, so a node without one is fine at
    // speed 0.
    if (ColorAnimationSpeed > 0)
        GetNode().Require<Graphic>().Tint = Lerp(Color01, Color02, ValueNow(ColorAnimatioCurve, ColorAnimationSpeed));
}

void UIElementAnimator::Describe(Fields& fields) {
    UITextAnimator::Describe(fields);
    fields("ScaleAnimationSpeed", ScaleAnimationSpeed);
    fields("ScaleAnimatioCurve", ScaleAnimatioCurve);
    fields("HorizontalAnimationSpeed", HorizontalAnimationSpeed);
    fields("HorizontalAnimatioCurve", HorizontalAnimatioCurve);
    fields("HorizontalPixelRange", HorizontalPixelRange);
    fields("VerticalAnimationSpeed", VerticalAnimationSpeed);
    fields("VerticalAnimatioCurve", VerticalAnimatioCurve);
    fields("VerticalPixelRange", VerticalPixelRange);
}

void UIElementAnimator::OnCreate() {
    // Offsets are added to this fixed point; adding them to the current position would make the
    // node drift.
    _startPosition = GetNode().LocalPosition();
}

void UIElementAnimator::OnEnable() {
    AnimateScale();
    AnimateColor();
}

void UIElementAnimator::OnFrame() {
    AnimateScale();
    AnimatePosition();
    AnimateColor();
}

void UIElementAnimator::AnimateScale() {
    if (ScaleAnimationSpeed > 0)
        GetNode().SetLocalScale({Vec2(ValueNow(ScaleAnimatioCurve, ScaleAnimationSpeed)), 1});
}

// An axis with speed 0 keeps its current coordinate, while z is set to 0. From a start of 100, a
// curve value of 0.5 and a range of 20 give 110.
void UIElementAnimator::AnimatePosition() {
    Vec2 position = GetNode().LocalPosition();
    if (HorizontalAnimationSpeed > 0)
        position.x =
            _startPosition.x + ValueNow(HorizontalAnimatioCurve, HorizontalAnimationSpeed) * HorizontalPixelRange;
    if (VerticalAnimationSpeed > 0)
        position.y = _startPosition.y + ValueNow(VerticalAnimatioCurve, VerticalAnimationSpeed) * VerticalPixelRange;
    GetNode().SetLocalPosition({position, 0});
}
