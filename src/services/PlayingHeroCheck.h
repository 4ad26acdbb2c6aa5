#pragma once

#include "engine/scene/Component.h"

/// Stands in every scene of play, after the services and before the hero. A scene opened straight from the command
/// line has no hero chosen: the first living hero of the saves then plays, and without one the start screen opens and
/// the rest of this scene stays hidden, so that nothing in it looks for a hero who is not there.
class PlayingHeroCheck : public Component {
public:
    void OnCreate() override;
};
