#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

class PointLight;

/// Makes the light on its node flicker.
class Torch : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    RandomGenerator _flicker;
    Ref<PointLight> _light;
    float _lastChange = 0;
    float _holdTime = 0;
};
