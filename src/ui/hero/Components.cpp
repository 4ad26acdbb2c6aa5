#include "ui/hero/Components.h"

void RegisterHeroComponents([[maybe_unused]] ComponentRegistry& registry) {}
