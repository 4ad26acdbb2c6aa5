#pragma once

#include "engine/scene/Component.h"

/// Writes the frame rate into the label on its node. It hides itself at first; a developer shows it again.
class FPSCounterLabel : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int _frames = 0;
    double _periodEnd = 0;
};
