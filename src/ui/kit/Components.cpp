#include "ui/kit/Components.h"

void RegisterKitComponents([[maybe_unused]] ComponentRegistry& registry) {}
