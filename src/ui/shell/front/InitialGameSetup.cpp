#include "ui/shell/front/InitialGameSetup.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "state/GameGlobals.h"

void InitialGameSetup::Describe(Fields& fields) {
    fields("SceneToLoad", SceneToLoad);
}

void InitialGameSetup::OnCreate() {
    GameGlobals::NativeResolution = Screen::Size();
}

void InitialGameSetup::OnFirstFrame() {
    if (const std::string& scene = RequestedScene.empty() ? SceneToLoad : RequestedScene; !scene.empty())
        Scene::Load(scene);
}
