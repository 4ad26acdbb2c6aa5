/*
 * Decides whether a body touching a doorway takes the hero to the next room. Entering resets the
 * doorway's latch and shows a refusal while the boss lives. Entering and staying both end in
 * LeaveRoomCheck, so a hero who waits in the doorway is let out as soon as the boss is dead.
 */
#include "world/dungeon/RoomExit.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/pool/ObjectPooler.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "services/Hud.h"
#include "state/GameGlobalData.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

namespace {

constexpr float REFUSAL_FONT_SIZE = 60;
constexpr float REFUSAL_FADE_SECONDS = 0.2f;
constexpr float REFUSAL_HOLD_SECONDS = 2;

} // namespace

Player* ArrivingHero(Collider& body) {
    Player* player = body.GetNode().GetComponent<Player>();
    const auto& hero = GameGlobalData::CurrentCharacter.BaseData;
    // Without character data the hero counts as alive.
    if (!player || player->IsLeavingRoom || (hero && hero->IsDead))
        return nullptr;
    return player;
}

void RoomExit::Describe(Fields& fields) {
    fields("ExitDirection", ExitDirection);
}

void RoomExit::OnCreate() {
    _dungeon = EnvironmentDungeonMovementManager::Find();
    _objectPooler = ObjectPooler::Find();
}

// Only the hero counts: an enemy or a pooled blow that wanders in while the screen fades must not open the way again.
void RoomExit::OnTriggerEnter(Collider& body) {
    if (!ArrivingHero(body))
        return;
    // The doorway is used again when the hero returns to its room, so the latch from his last
    // passage has to be cleared.
    _isLeaving = false;
    if (HasBossEnemyAlive()) {
        if (Hud* hud = Hud::Find())
            hud->ShowMessage("Kill the Boss to leave!", REFUSAL_FONT_SIZE, REFUSAL_FADE_SECONDS, REFUSAL_HOLD_SECONDS,
                             REFUSAL_FADE_SECONDS);
    }
    LeaveRoomCheck(body);
}

// The boss room holds the boss alone, so its first enemy tells.
bool RoomExit::HasBossEnemyAlive() const {
    const EnvironmentDungeonRoom* room = _dungeon ? _dungeon->CurrentRoom() : nullptr;
    // With no room or no first enemy there is no boss to hold the hero back.
    if (!room || room->Enemies.empty() || !room->Enemies.front())
        return false;
    const EnemyAI* enemy = room->Enemies.front()->GetComponent<EnemyAI>();
    return enemy && enemy->IsBoss && !enemy->IsDead;
}

void RoomExit::LeaveRoomCheck(Collider& body) {
    Player* player = ArrivingHero(body);
    // Staying calls this without the checks of OnTriggerEnter, so they are all made here.
    // IsChangingRoom also covers a change begun by another doorway.
    if (_isLeaving || !player || !_dungeon || _dungeon->IsChangingRoom() || HasBossEnemyAlive())
        return;
    _isLeaving = true;
    if (_objectPooler)
        _objectPooler->LeaveRoom();
    player->LeaveRoom();
    _dungeon->ChangeRoom(ExitDirection);
}
