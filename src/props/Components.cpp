#include "props/Components.h"

void RegisterPropComponents([[maybe_unused]] ComponentRegistry& registry) {}
