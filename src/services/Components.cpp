#include "services/Components.h"

void RegisterServiceComponents([[maybe_unused]] ComponentRegistry& registry) {}
