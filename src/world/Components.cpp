#include "world/Components.h"

void RegisterWorldComponents([[maybe_unused]] ComponentRegistry& registry) {}
