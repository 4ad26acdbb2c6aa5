#pragma once

#include "engine/scene/Component.h"

/// The launch scene: notes the screen's resolution and opens the first real scene.
class InitialGameSetup : public Component {
public:
    /// From the command line; unless empty, it is opened instead.
    static inline std::string RequestedScene;

    std::string SceneToLoad;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
};
