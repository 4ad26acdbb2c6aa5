#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Image;

/// Darkens the whole screen and clears it again, while a game scene changes rooms or rounds. Its callers enable the
/// canvas before fading out, and disable it once they have faded back in.
class SceneFade : public Component {
public:
    Ref<Image> FadeImage;
    Ref<Canvas> FadeCanvas;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// From clear to opaque over that many seconds of game time.
    void FadeOut(float fadeSpeed) { Begin(fadeSpeed, 0, 1); }
    /// From opaque to clear.
    void FadeIn(float fadeSpeed) { Begin(fadeSpeed, 1, -1); }

    float FadeProgress() const { return _timer / _fadeTime; }
    bool IsFading() const { return _isFading; }
    /// From the fade out until the fade back in has ended: the room or round behind it is changing.
    bool IsCoveringScreen() const;
    /// Whether the fade of the scene, if it has one, is covering the screen.
    static bool IsAnyCoveringScreen();

private:
    void Begin(float fadeTime, float startAlpha, int direction);
    void SetAlpha(float alpha);

    float _timer = 0;
    float _fadeTime = 1;
    int _fadeDirection = 1;
    bool _isFading = false;
};
