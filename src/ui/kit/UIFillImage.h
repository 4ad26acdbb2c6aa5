#pragma once

#include "engine/scene/Component.h"

/// Moves the fill of the image on its node evenly to a new value, in game time.
class UIFillImage : public Component {
public:
    float FillTime = 1;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Starts a change from what shows now.
    void Refresh(float currentValue, float maxValue);
    /// Jumps there.
    void Reset(float currentValue, float maxValue);

private:
    float& Fill() const;

    float _timer = 0;
    float _startFillValue = 1;
    float _endFillValue = 1;
    bool _isChanging = false;
};
