#pragma once

#include "engine/scene/Component.h"

/// Lets a named button press the touch key on its node, which stays one of the cursor's keys.
class UIShortcut : public Component {
public:
    std::string Shortcut;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    int _shownFrame = 0;
};
