/*
 * Turns the hero's contact with a door into either leaving the town or a passage to the room of
 * the matching door.
 */
#include "world/town/TownDoor.h"

#include "combat/hero/Player.h"
#include "combat/pool/ObjectPooler.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "world/town/EnvironmentTownManager.h"

void TownDoor::Describe(Fields& fields) {
    fields("IsTownExit", IsTownExit);
    fields("SpawnPoint", SpawnPoint);
    fields("DestinationDoor", DestinationDoor);
}

void TownDoor::OnCreate() {
    _townManager = EnvironmentTownManager::Find();
    _pooler = ObjectPooler::Find();
}

// Only the hero opens a door: a stray body entering must neither ask the question again nor send him through twice.
void TownDoor::OnTriggerEnter(Collider& body) {
    if (!body.GetNode().GetComponent<Player>())
        return;
    _isLeaving = false;
    LeaveRoomCheck(body);
}

void TownDoor::LeaveRoomCheck(Collider& body) {
    Player* player = body.GetNode().GetComponent<Player>();
    if (_isLeaving || !player)
        return;
    _isLeaving = true;
    // An exit needs no destination: it returns before DestinationDoor is read.
    if (IsTownExit) {
        _townManager->LeaveTown();
        return;
    }
    if (_pooler)
        _pooler->LeaveRoom();
    // The pooler and the hero are told before the manager starts the fade. He arrives at the spawn
    // point of the other door, not of this one.
    player->LeaveRoom();
    _townManager->ChangeRoom(*ParentRoom, *DestinationDoor->ParentRoom, DestinationDoor->SpawnPoint->Position());
}
