#pragma once

#include "engine/scene/Component.h"

/// Writes into the label on its node which gamepad is plugged in, and which of its unmapped controls are in use.
class UIDebugInfoDisplay : public Component {
public:
    void OnFrame() override;
};
