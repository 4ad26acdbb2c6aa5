#pragma once

#include "engine/scene/Component.h"

/// The place in the town where the hero chooses a dungeon.
class LevelPicker : public Component {};
