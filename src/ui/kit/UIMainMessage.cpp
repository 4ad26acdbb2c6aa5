/*
 * Shows a message by handing its label to the UIFader on the same node, which is given the
 * durations and then started.
 */
#include "ui/kit/UIMainMessage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "ui/kit/UIFader.h"

void UIMainMessage::Describe(Fields& fields) {
    fields("MainMessageText", MainMessageText);
}

void UIMainMessage::OnCreate() {
    _fader = GetNode().Require<UIFader>();
    // The fader reaches the label through this list; without the entry, Show would neither
    // activate nor fade it.
    _fader->TextObjects.push_back(MainMessageText);
}

void UIMainMessage::ShowMessage(std::string messageText, float fontSize, float fadeInDuration, float normalViewDuration,
                                float fadeOutDuration) {
    MainMessageText->Text = std::move(messageText);
    MainMessageText->FontSize = fontSize;
    _fader->FadeInDuration = fadeInDuration;
    _fader->NormalViewDuration = normalViewDuration;
    _fader->FadeOutDuration = fadeOutDuration;
    _fader->Show();
}

// The fader's state is left alone, so its timer runs on until the fade ends or ShowMessage
// restarts it.
void UIMainMessage::HideMessage() {
    MainMessageText->GetNode().SetActive(false);
}
