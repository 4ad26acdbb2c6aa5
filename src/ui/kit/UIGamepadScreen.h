#pragma once

#include "engine/scene/Lasting.h"

class Image;

/// Holds the picture of the gamepad cursor, which is hidden until a gamepad is used.
class UIGamepadScreen : public Lasting<UIGamepadScreen> {
public:
    Ref<Image> GamepadCursor;
    /// How far the cursor reaches beyond the key that it frames.
    float CursorMargin = 0;

    void Describe(Fields& fields) override;
};
