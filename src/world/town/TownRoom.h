#pragma once

#include "engine/scene/Component.h"

/// Marks the root of a room of the town.
class TownRoom : public Component {};
