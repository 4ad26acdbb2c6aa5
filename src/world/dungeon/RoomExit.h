#pragma once

#include "engine/scene/Component.h"
#include "state/GameGlobals.h"

/// A doorway of a dungeon room.
class RoomExit : public Component {
public:
    World::Directions ExitDirection{};
};
