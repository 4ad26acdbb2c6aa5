#pragma once

#include "engine/scene/Component.h"

/// What a hero sees on leaving the last area.
class UIEndScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ExitClicked();
};
