#include "data/Components.h"

void RegisterDataComponents([[maybe_unused]] ComponentRegistry& registry) {}
