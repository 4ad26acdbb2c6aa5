#pragma once

#include "engine/scene/Component.h"

class TownRoom;

/// A door between two rooms of the town.
class TownDoor : public Component {
public:
    Ref<TownRoom> ParentRoom;
};
