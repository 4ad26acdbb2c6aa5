/*
 * Drives the alpha of one image from a timer: Begin sets duration, direction and starting alpha,
 * and OnFrame moves on from there. Whether the screen counts as covered depends on the node and
 * the canvas, not on the alpha.
 */
#include "world/SceneFade.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cmath>

void SceneFade::Describe(Fields& fields) {
    fields("FadeImage", FadeImage);
}

void SceneFade::OnCreate() {
    FadeCanvas = GetNode().GetComponent<Canvas>();
}

bool SceneFade::IsCoveringScreen() const {
    return GetNode().IsShown() && FadeCanvas && FadeCanvas->IsEnabled();
}

bool SceneFade::IsAnyCoveringScreen() {
    return std::ranges::any_of(Scene::FindAll<SceneFade>(), &SceneFade::IsCoveringScreen);
}

void SceneFade::OnFrame() {
    if (!_isFading)
        return;
    const float progress = FadeProgress();
    if (progress > 1 || std::isnan(progress)) {
        _isFading = false;
        return;
    }
    // The cap keeps a long frame from overshooting: 0.9 plus 0.3 in a fade of one second gives 1,
    // not 1.2.
    _timer = std::min(_timer + Time::Delta(), _fadeTime);
    SetAlpha(_fadeDirection == 1 ? FadeProgress() : 1 - FadeProgress());
}

void SceneFade::Begin(float fadeTime, float startAlpha, int direction) {
    _isFading = true;
    _timer = 0;
    _fadeTime = fadeTime;
    _fadeDirection = direction;
    SetAlpha(startAlpha);
}

void SceneFade::SetAlpha(float alpha) {
    FadeImage->Tint.a = alpha;
}
