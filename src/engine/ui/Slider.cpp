/*
 * Turns a finger's place along the track into a value, and in OnAfterFrame the value into the fill
 * and the handle's place.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"

void Slider::Describe(Fields& fields) {
    fields("Min", Min);
    fields("Max", Max);
    fields("Step", Step);
    fields("Value", _value);
    fields("FillImage", FillImage);
    fields("Handle", Handle);
    fields("onValueChanged", onValueChanged);
}

void Slider::OnAfterFrame() {
    const float share = Max > Min ? Clamp01((_value - Min) / (Max - Min)) : 0;
    FillImage->Fill = share;
    Handle->Position.x = (share - 0.5f) * Placement::Of(GetNode()).Size.x;
}

void Slider::OnPointerDrag(const PointerEvent& pointer) {
    const Placement track = Placement::Of(GetNode());
    const float value = Lerp(Min, Max, track.ToLocal(pointer.Position).x / track.Size.x + 0.5f);
    // Multiples count from 0, not from Min: with a Step of 0.25, 0.6 becomes 0.5.
    SetValue(Step > 0 ? std::round(value / Step) * Step : value);
}

void Slider::SetValue(float value) {
    const float limited = glm::clamp(value, Min, Max);
    // The new value is stored before the event is raised, so a listener that calls SetValue with
    // it raises nothing.
    if (std::exchange(_value, limited) != limited)
        onValueChanged.Raise(_value);
}
