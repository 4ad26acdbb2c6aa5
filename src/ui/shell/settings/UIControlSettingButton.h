#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "state/GameGlobals.h"

/// The key of one control mode in the settings. Its node also has an image and a touch key.
class UIControlSettingButton : public Component {
public:
    GameGlobals::ControlModes Mode = GameGlobals::ControlModes::Joystick;
    Ref<Image> Icon;

    void Describe(Fields& fields) override {
        fields("Mode", Mode);
        fields("Icon", Icon);
    }

    void SetChosen(bool isChosen) const {
        GetNode().Require<Image>().Tint = Icon->Tint =
            isChosen ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    }
};
