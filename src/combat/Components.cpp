#include "combat/Components.h"

#include "combat/BowString.h"

void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<BowString>();
}
