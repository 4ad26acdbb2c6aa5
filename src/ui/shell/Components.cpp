#include "ui/shell/Components.h"

void RegisterShellComponents([[maybe_unused]] ComponentRegistry& registry) {}
