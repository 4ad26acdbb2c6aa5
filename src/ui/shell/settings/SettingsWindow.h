#pragma once

#include "ui/kit/PlainDialogs.h"

/// A plain dialog that sets the resolution freely, for this launch only.
class SettingsWindow : public InfoDialogWindow {
public:
    Ref<Label> ResolutionPercentText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ResolutionSliderChange(float value);
    void CloseWindow() override;

private:
    float _resolutionModifier = 1;
};
