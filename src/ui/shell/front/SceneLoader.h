#pragma once

#include "engine/scene/Component.h"

/// The loading scene: shows an advert when one is due, and opens GameGlobals::SceneToLoad a frame later.
class SceneLoader : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Load();
    /// The other way to open the next scene: read on another thread while this one plays on. Kept for a loading
    /// scene that shows its progress; the game opens the next scene at once.
    Routine LoadNewScene();
};
