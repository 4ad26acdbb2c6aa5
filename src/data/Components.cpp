/*
 * Adds the two components of the data code to the registry.
 */
#include "data/Components.h"

#include "data/GameDataManager.h"
#include "data/SqlManagerDisconnector.h"

void RegisterDataComponents(ComponentRegistry& registry) {
    registry.Add<GameDataManager, SqlManagerDisconnector>();
}
