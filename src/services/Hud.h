#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

/// What play may ask of the heads-up display, which lives on a higher floor.
class Hud : public Component {
public:
    /// Null in a scene that has none.
    static Hud* Find() { return Scene::FindWithTag<Hud>("UIManager"); }

    /// Replaces the message in the middle of the screen. The times are in seconds.
    virtual void ShowMessage(std::string text, float fontSize, float fadeIn, float hold, float fadeOut) = 0;
    /// Asks whether to leave for the start screen.
    virtual void ExitScene() = 0;
    /// Opens that window over the paused scene, and returns the event of its closing.
    virtual Event<>& OpenDungeonPicker(const Template<>& window) = 0;
};
