/*
 * Runs the title sequence as a chain of timed waits, in which each routine starts the next step.
 */
#include "ui/shell/front/UIInitialScreen.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "services/MusicPlayer.h"
#include "services/SceneFlow.h"
#include "ui/kit/UIFader.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;

} // namespace

void UIInitialScreen::Describe(Fields& fields) {
    fields("LogoFader", LogoFader);
    fields("TitleFader", TitleFader);
}

void UIInitialScreen::OnCreate() {
    Screen::SetTargetFrameRate(FRAMES_PER_SECOND);
    Screen::SetSleepAllowed(false);
}

void UIInitialScreen::OnFirstFrame() {
    MusicPlayer::Instance->PlayMainMenuClip();
    LogoFader->Show();
    StartRoutine(ShowTitleFader());
}

Routine UIInitialScreen::ShowTitleFader() {
    // Waits for the logo's fade-in alone, so the title doesn't wait for the rest of the logo's
    // run.
    co_await Wait::Seconds(LogoFader->FadeInDuration);
    TitleFader->Show();
    StartRoutine(Load());
}

Routine UIInitialScreen::Load() {
    // With 1, 2 and 1 seconds, loading starts 4 seconds after the title was shown.
    co_await Wait::Seconds(TitleFader->FadeInDuration + TitleFader->NormalViewDuration + TitleFader->FadeOutDuration);
    Scene::LoadInBackground(std::string(SceneFlow::START_SCREEN));
}
