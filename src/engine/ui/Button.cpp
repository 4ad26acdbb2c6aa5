/*
 * Raises onClick when a held press is lifted, ending the press even if input is refused.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"

void Button::Describe(Fields& fields) {
    fields("onClick", onClick);
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_isPressed, false) && Interface::TakesInput(GetNode()))
        onClick.Raise();
}
