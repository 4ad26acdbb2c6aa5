#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// Swings the colour of what its node draws to and fro. Its curves repeat, in real time; a speed of 0 is off.
class UITextAnimator : public Component {
public:
    float ColorAnimationSpeed = 0;
    Color Color01{1};
    Color Color02{1};
    Curve ColorAnimatioCurve;

    void Describe(Fields& fields) override;
    void OnEnable() override { AnimateColor(); }
    void OnFrame() override { AnimateColor(); }

protected:
    void AnimateColor();
};

/// The same, and the node's scale and position too.
class UIElementAnimator : public UITextAnimator {
public:
    float ScaleAnimationSpeed = 0;
    Curve ScaleAnimatioCurve;
    float HorizontalAnimationSpeed = 0;
    Curve HorizontalAnimatioCurve;
    float HorizontalPixelRange = 0;
    float VerticalAnimationSpeed = 0;
    Curve VerticalAnimatioCurve;
    float VerticalPixelRange = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void AnimateScale();
    void AnimatePosition();

    Vec2 _startPosition{0};
};
