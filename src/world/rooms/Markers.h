#pragma once

#include "engine/scene/Component.h"
#include "state/GameGlobals.h"

/// A place where an enemy may stand and patrol.
class EnemySpawnPoint : public Component {};

/// Where the hero arrives.
class PlayerSpawnPoint : public Component {
public:
    /// The side of the room that it stands at.
    World::Directions SpawnPointDirection{};

    void Describe(Fields& fields) override;
};

/// Keeps its node, with whatever moves or acts under it, out of the room's bake.
class EnvironmentEffect : public Component {};
