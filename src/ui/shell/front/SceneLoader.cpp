/*
 * Hides the gamepad cursor, shows an advert if enough time has passed, and then moves on. The
 * target is read from GameGlobals::SceneToLoad, which has to be set before the routine reads it;
 * while it is empty, nothing is opened.
 */
#include "ui/shell/front/SceneLoader.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "state/AdventureProgressManager.h"
#include "ui/kit/UIAdsManager.h"
#include "ui/kit/UIGamepadScreen.h"

namespace {

// The factor turns minutes into seconds.
constexpr float SECONDS_BETWEEN_ADVERTS = GameGlobals::TIME_ADS_FREQUERNCY * 60;

} // namespace

void SceneLoader::OnFirstFrame() {
    UIGamepadScreen::Instance->GamepadCursor->GetNode().SetActive(false);
    if (UIAdsManager::Instance &&
        Time::Now() > AdventureProgressManager::LastAdvertWatchedTime + SECONDS_BETWEEN_ADVERTS)
        UIAdsManager::Instance->ShowSkippableAds();
    StartRoutine(Load());
}

Routine SceneLoader::Load() {
    co_await Wait::NextFrame();
    if (!GameGlobals::SceneToLoad.empty())
        Scene::Load(GameGlobals::SceneToLoad);
}

Routine SceneLoader::LoadNewScene() {
    Scene::LoadInBackground(GameGlobals::SceneToLoad);
    while (Scene::IsLoading())
        co_await Wait::NextFrame();
}
