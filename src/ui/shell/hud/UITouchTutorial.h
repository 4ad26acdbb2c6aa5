#pragma once

#include "engine/scene/Component.h"

/// Shows a first-time player what the joystick and the touchpad do, each until it has been used.
class UITouchTutorial : public Component {
public:
    Ref<Node> JoystickTutorialObject;
    Ref<Node> TouchpadTutorialObject;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { NoobCheck(); }
    void OnFrame() override;

private:
    void NoobCheck();
};
