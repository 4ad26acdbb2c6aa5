#include "ui/items/Components.h"

void RegisterItemComponents([[maybe_unused]] ComponentRegistry& registry) {}
