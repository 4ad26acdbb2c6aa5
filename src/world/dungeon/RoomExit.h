#pragma once

#include "engine/scene/Component.h"
#include "state/GameGlobals.h"

class EnvironmentDungeonMovementManager;
class ObjectPooler;
class Player;

/// A doorway of a dungeon room. Sends the hero through unless the room's boss still lives.
class RoomExit : public Component {
public:
    World::Directions ExitDirection{};

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerStay(Collider& body) override { LeaveRoomCheck(body); }

    bool HasBossEnemyAlive() const;
    void LeaveRoomCheck(Collider& body);

private:
    Ref<EnvironmentDungeonMovementManager> _dungeon;
    Ref<ObjectPooler> _objectPooler;
    bool _isLeaving = false; // The hero still stands in the doorway during the fade.
};

/// The hero who walks into a doorway or a portal: alive, and not already on his way out.
Player* ArrivingHero(Collider& body);
