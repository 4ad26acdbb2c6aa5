/*
 * Passes the cursor's image and margin to the field list by name.
 */
#include "ui/kit/UIGamepadScreen.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void UIGamepadScreen::Describe(Fields& fields) {
    fields("GamepadCursor", GamepadCursor);
    fields("CursorMargin", CursorMargin);
}
