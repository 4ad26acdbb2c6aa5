#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerTarget.h"

class Element;
class Image;

/// A number chosen by dragging along the node's width.
class Slider : public PointerTarget {
public:
    float Min = 0;
    float Max = 1;
    /// A finger sets only multiples of this, unless it is 0.
    float Step = 0;
    Ref<Image> FillImage;
    /// A child, anchored in the middle.
    Ref<Element> Handle;
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;
    void OnAfterFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const PointerEvent& pointer) override;

    float Value() const { return _value; }
    /// Limited to the range. Raises the event when that is a change.
    void SetValue(float value);

private:
    float _value = 0;
};
