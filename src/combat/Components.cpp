#include "combat/Components.h"

void RegisterCombatComponents([[maybe_unused]] ComponentRegistry& registry) {}
