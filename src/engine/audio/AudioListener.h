#pragma once

#include "engine/scene/Component.h"

/// The ears of a scene, on its camera. Without them, placed sounds play as plain ones.
class AudioListener : public Component {
public:
    /// The one that was shown last.
    static inline Ref<AudioListener> Current;

    void OnEnable() override { Current = this; }
};
