/*
 * Turns the popup background off, plays the victory clip and resets the gamepad cursor when the
 * scene starts, then waits for the exit key to return to the start screen.
 */
#include "ui/shell/front/UIEndScreen.h"

#include "engine/scene/Fields.h"
#include "services/MusicPlayer.h"
#include "services/SceneFlow.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIGlobalContext.h"

void UIEndScreen::Describe(Fields& fields) {
    fields.Handler("ExitClicked", &UIEndScreen::ExitClicked);
}

void UIEndScreen::OnFirstFrame() {
    UIGlobalContext::ShowPopupBackground = false;
    MusicPlayer::Instance->PlayVictoryClip();
    UIGamepadAssistant::Instance->ResetCursor();
}

void UIEndScreen::ExitClicked() {
    SceneFlow::GoTo(SceneFlow::START_SCREEN);
}
