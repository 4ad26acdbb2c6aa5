/*
 * Stores the destination first, then loads the loading scene in between.
 */
#include "services/SceneFlow.h"

#include "engine/scene/Scene.h"
#include "state/GameGlobals.h"

void SceneFlow::GoTo(std::string_view scene) {
    GameGlobals::SceneToLoad = scene;
    Scene::Load(std::string(LOADING));
}
