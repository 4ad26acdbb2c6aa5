/*
 * Stores the screen size on creation and chooses the scene to open on the first frame. A requested
 * scene goes before the one set in content, and the start screen replaces either when it needs a
 * hero.
 */
#include "ui/shell/front/InitialGameSetup.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "services/SceneFlow.h"
#include "state/GameGlobalData.h"
#include "state/GameGlobals.h"

void InitialGameSetup::Describe(Fields& fields) {
    fields("SceneToLoad", SceneToLoad);
}

void InitialGameSetup::OnCreate() {
    GameGlobals::NativeResolution = Screen::Size();
}

namespace {

/// Play needs a hero, and only the start screen chooses one.
bool NeedsHero(std::string_view scene) {
    return scene == SceneFlow::DUNGEON || scene == SceneFlow::ARENA || scene == SceneFlow::TOWN;
}

} // namespace

void InitialGameSetup::OnFirstFrame() {
    std::string scene = RequestedScene.empty() ? SceneToLoad : RequestedScene;
    // BaseData is unset until a hero is chosen.
    if (NeedsHero(scene) && !GameGlobalData::CurrentCharacter.BaseData) {
        Log::Warning("{} needs a chosen hero: the start screen opens instead", scene);
        scene = SceneFlow::START_SCREEN;
    }
    // With neither name set, this scene simply stays open.
    if (!scene.empty())
        Scene::Load(scene);
}
