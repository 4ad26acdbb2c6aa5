#include "engine/Components.h"

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}
