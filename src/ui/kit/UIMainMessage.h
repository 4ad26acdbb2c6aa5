#pragma once

#include "engine/scene/Component.h"

class Label;
class UIFader;

/// The message in the middle of the screen. Its node also has a UIFader.
class UIMainMessage : public Component {
public:
    Ref<Label> MainMessageText;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Replaces the one that is showing.
    void ShowMessage(std::string messageText, float fontSize, float fadeInDuration, float normalViewDuration,
                     float fadeOutDuration);
    void HideMessage();

private:
    Ref<UIFader> _fader;
};
