#pragma once

#include "engine/scene/Component.h"

class EnvironmentTownManager;
class ObjectPooler;
class TownRoom;

/// A door of the town: to another of its rooms, or out of the town. It acts once each time the hero steps into it.
class TownDoor : public Component {
public:
    bool IsTownExit = false;
    /// Where a hero who comes through the matching door stands.
    Ref<Node> SpawnPoint;
    Ref<TownDoor> DestinationDoor;
    /// Set when the room is built.
    Ref<TownRoom> ParentRoom;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerStay(Collider& body) override { LeaveRoomCheck(body); }

    void LeaveRoomCheck(Collider& body);

private:
    Ref<EnvironmentTownManager> _townManager;
    Ref<ObjectPooler> _pooler;
    bool _isLeaving = false; // Until the hero steps in again: he may still stand in the doorway.
};
