#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Graphic;
class Image;
class Label;

/// Fades texts and images in, holds them and fades them out, in game time.
class UIFader : public Component {
public:
    enum class FaderStates { NonActive, FadeIn, NormalView, FadeOut };

    float FadeInDuration = 1;
    float NormalViewDuration = 1;
    float FadeOutDuration = 1;
    Curve FadeInOpacityCurve{{{0, 0}, {1, 1}}};
    Curve FadeOutOpacityCurve{{{0, 1}, {1, 0}}};
    std::vector<Ref<Label>> TextObjects;
    std::vector<Ref<Image>> ImageObjects;
    FaderStates State = FaderStates::NonActive;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void Show();
    void Hide();
    void SetOpacity(float opacity);

private:
    void Enter(FaderStates state);
    std::vector<Graphic*> Graphics() const;

    /// The time spent in the present state.
    float _timer = 0;
};
