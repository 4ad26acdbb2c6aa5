/*
 * Prepares the process for play and starts it. Component types go floor by floor into one shared
 * registry, process-wide state can be put back to its starting values, and launching loads a fixed
 * first scene that finds the requested one in a static.
 */
#include "app/Game.h"

#include "combat/Components.h"
#include "data/Components.h"
#include "data/DevelopmentBuildManager.h"
#include "engine/Components.h"
#include "engine/scene/Scene.h"
#include "props/Components.h"
#include "services/Components.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/hero/Components.h"
#include "ui/items/Components.h"
#include "ui/kit/Components.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/shell/Components.h"
#include "ui/shell/front/InitialGameSetup.h"
#include "world/Components.h"

#include <fmt/format.h>

namespace Game {

void RegisterComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterEngineComponents(registry);
    RegisterDataComponents(registry);
    RegisterServiceComponents(registry);
    RegisterPropComponents(registry);
    RegisterCombatComponents(registry);
    RegisterWorldComponents(registry);
    RegisterKitComponents(registry);
    RegisterItemComponents(registry);
    RegisterHeroComponents(registry);
    RegisterShellComponents(registry);
}

void ResetState() {
    GameGlobalData::Reset();
    AdventureProgressManager::Reset();
    DevelopmentBuildManager::SetCreateCharacterLevel(1);
    GameGlobals::SceneToLoad.clear();
    UIGlobalContext::Reset();
}

void Launch(const std::string& scene) {
    // An unknown name fails here, before anything is stored or loaded. An empty name skips the
    // test, since it stands for the title.
    if (!scene.empty() && !Scene::Exists(scene))
        throw FatalError(fmt::format("there is no scene called \"{}\"", scene));
    // Set before the load, so that the request is in place when the launch scene comes up.
    InitialGameSetup::RequestedScene = scene;
    Scene::Load("LaunchScene");
}

} // namespace Game
