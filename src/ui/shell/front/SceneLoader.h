#pragma once

#include "engine/scene/Component.h"

/// The loading scene: shows an advert when one is due, and opens GameGlobals::SceneToLoad a frame later.
class SceneLoader : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Load();
};
