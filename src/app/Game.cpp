#include "app/Game.h"

#include "combat/Components.h"
#include "data/Components.h"
#include "engine/Components.h"
#include "engine/scene/Scene.h"
#include "props/Components.h"
#include "services/Components.h"
#include "ui/hero/Components.h"
#include "ui/items/Components.h"
#include "ui/kit/Components.h"
#include "ui/shell/Components.h"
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

void ResetState() {}

void Launch(const std::string& scene) {
    if (!scene.empty() && !Scene::Exists(scene))
        throw FatalError(fmt::format("there is no scene called \"{}\"", scene));
    Scene::Load(scene.empty() ? "LaunchScene" : scene);
}

} // namespace Game
