#pragma once

#include "engine/scene/Component.h"

class UITouchKey;

/// Keeps the first key on a canvas among the cursor's keys for as long as the canvas shows.
class UICanvas : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UITouchKey> _touchKey;
};
