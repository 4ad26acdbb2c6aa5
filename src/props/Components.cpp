/*
 * Registers the prop components, loot containers and interactables, with the engine's component
 * registry.
 */
#include "props/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"

void RegisterPropComponents(ComponentRegistry& registry) {
    registry.Add<LootContainer, Interactable>();
}
