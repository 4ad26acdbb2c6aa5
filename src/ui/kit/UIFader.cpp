/*
 * Runs a fade as a small state machine: Show starts it, and each frame adds game time to one timer
 * and moves on once the state's duration is exceeded. Enter restarts that timer, so a duration
 * counts from the start of its own state. Opacity is written to the alpha of each graphic's tint,
 * while Show and Hide switch the graphics' nodes on and off.
 */
#include "ui/kit/UIFader.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UIFader::Describe(Fields& fields) {
    fields("FadeInDuration", FadeInDuration);
    fields("NormalViewDuration", NormalViewDuration);
    fields("FadeOutDuration", FadeOutDuration);
    fields("FadeInOpacityCurve", FadeInOpacityCurve);
    fields("FadeOutOpacityCurve", FadeOutOpacityCurve);
    fields("TextObjects", TextObjects);
    fields("ImageObjects", ImageObjects);
}

void UIFader::OnFrame() {
    _timer += Time::Delta();
    switch (State) {
    case FaderStates::NonActive: break;
    case FaderStates::FadeIn:
        // Time left over is dropped: at 1.05 s of a 1 s fade, the hold starts from 0, not from
        // 0.05.
        if (_timer > FadeInDuration) {
            Enter(FaderStates::NormalView);
            SetOpacity(1);
        } else if (FadeInDuration > 0) {
            // With a duration of 0 and a frame of zero delta the timer is still 0 here; the test
            // keeps 0 / 0 out of the curve.
            SetOpacity(FadeInOpacityCurve.Evaluate(_timer / FadeInDuration));
        }
        break;
    case FaderStates::NormalView:
        if (_timer > NormalViewDuration)
            Enter(FaderStates::FadeOut);
        break;
    case FaderStates::FadeOut:
        if (_timer > FadeOutDuration)
            Hide();
        else if (FadeOutDuration > 0)
            SetOpacity(FadeOutOpacityCurve.Evaluate(_timer / FadeOutDuration));
        break;
    }
}

void UIFader::Show() {
    Enter(FaderStates::FadeIn);
    SetOpacity(0);
    for (Graphic* graphic : Graphics())
        graphic->GetNode().SetActive(true);
}

void UIFader::Hide() {
    Enter(FaderStates::NonActive);
    for (Graphic* graphic : Graphics())
        graphic->GetNode().SetActive(false);
}

void UIFader::SetOpacity(float opacity) {
    for (Graphic* graphic : Graphics())
        graphic->Tint.a = opacity;
}

void UIFader::Enter(FaderStates state) {
    State = state;
    _timer = 0;
}

// Built anew on each call, so a label added to TextObjects later takes part without further steps.
std::vector<Graphic*> UIFader::Graphics() const {
    std::vector<Graphic*> graphics(TextObjects.begin(), TextObjects.end());
    graphics.insert(graphics.end(), ImageObjects.begin(), ImageObjects.end());
    return graphics;
}
