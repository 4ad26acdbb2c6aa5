/*
 * Decides what the hero is aiming at and what lies in front of him. A ray from the camera picks
 * the enemy under the crosshair and hands it to the skill caster, while shorter rays from the head
 * look for loot and interactables. PopulateRoomEnemies fills two lists: one holds the whole room,
 * dead included, and the other holds the candidates for locking. A lock outlives the crosshair
 * moving away, and passes through LockUnlockEnemy when its enemy dies.
 */
#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/skills/TargetableObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Element.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"
#include "services/MusicPlayer.h"
#include "state/GameGlobalData.h"

namespace {

constexpr float PICK_DISTANCE = 20;
constexpr float LOOK_AHEAD_DISTANCE = 5;
constexpr float LOOT_REACH = 2.5f;
constexpr float INTERACTABLE_REACH = 1.5f;

// The ray reaches 5 units, farther than either reach below. The callers then measure from the
// hero's own position, not from his head.
std::optional<CastHit> LookAhead(const Node& head, LayerMask layers) {
    return Physics::Raycast(head.Position(), head.Forward(), LOOK_AHEAD_DISTANCE, layers);
}

} // namespace

void Player::PopulateRoomEnemies(const std::vector<Ref<Node>>& enemies) {
    _roomEnemies.clear();
    _targetableEnemies.clear();
    for (const Ref<Node>& node : enemies) {
        EnemyAI& enemy = node->Require<EnemyAI>();
        _roomEnemies.emplace_back(enemy);
        if (enemy.IsDead)
            continue;
        _targetableEnemies.emplace_back(enemy);
        // The same enemy can be handed in again, and a second subscription would run EnemyDead
        // more than once for one death.
        if (!enemy.onDie.HasListener(this))
            enemy.onDie.AddListener(this, &Player::EnemyDead);
    }
}

// A living lock is released; otherwise the living enemy under the crosshair is taken, then the
// closest one. When EnemyDead calls this, IsDead decides: if it is already set, the lock moves on
// to another enemy, and if not, the lock is just released.
void Player::LockUnlockEnemy() {
    if (IsLeavingRoom)
        return;
    if (_lockedTargetEnemy && !_lockedTargetEnemy->IsDead)
        _lockedTargetEnemy = nullptr;
    else if (_lookAtEnemy && !_lookAtEnemy->IsDead)
        _lockedTargetEnemy = _lookAtEnemy;
    else
        _lockedTargetEnemy = ClosestTargetableEnemy();
}

void Player::RemoveTargetableEnemy(const EnemyAI& enemy) {
    std::erase_if(_targetableEnemies, [&enemy](const EnemyAI* entry) { return entry == &enemy; });
}

// Takes the first match in list order, not the nearest.
EnemyAI* Player::NextFightingEnemy() const {
    const auto found = std::ranges::find_if(_targetableEnemies,
                                            [](const EnemyAI* enemy) { return enemy && !enemy->IsInPatrolMode(); });
    return found == _targetableEnemies.end() ? nullptr : found->Get();
}

bool Player::HasLivingRoomEnemy() const {
    return std::ranges::any_of(_roomEnemies, [](const EnemyAI* enemy) { return enemy && !enemy->IsDead; });
}

// Does not look at IsDead, so an enemy stays a candidate until RemoveTargetableEnemy takes it out.
// With distances 7, 4 and 4 the second enemy wins, since a tie keeps the earlier one.
EnemyAI* Player::ClosestTargetableEnemy() const {
    const auto distanceTo = [this](const EnemyAI* enemy) {
        return glm::distance(enemy->GetNode().Position(), GetNode().Position());
    };
    EnemyAI* closest = nullptr;
    for (EnemyAI* enemy : _targetableEnemies) {
        if (enemy && (!closest || distanceTo(enemy) < distanceTo(closest)))
            closest = enemy;
    }
    return closest;
}

void Player::EnemyDead(EnemyAI& enemy) {
    if (enemy.IsBoss)
        MusicPlayer::Instance->PlayDungeonClip();
    if (&enemy == _lockedTargetEnemy)
        LockUnlockEnemy();
}

void Player::SetLookAtEnemy() {
    static const LayerMask enemies = LayerMask::Of({"Enemy"});
    const Vec3 eye = _playerCamera->GetNode().Position();
    // The dummy's look-at point gives the direction of the crosshair. The mask holds just the
    // enemy layer, so things on other layers do not stop the ray.
    const auto hit = Physics::Raycast(eye, DummyTarget->LookAtPoint->Position() - eye, PICK_DISTANCE, enemies);
    EnemyAI* picked = hit ? hit->Struck->GetNode().GetComponentInParent<EnemyAI>() : nullptr;
    SkillCaster().Target = picked ? picked->TargetableObject() : *DummyTarget;
    // The exchange stores the new enemy before the event, so listeners read it from
    // CurrentFightEnemy. Going from one enemy to another, or having none, raises the event;
    // staying on the same enemy does not.
    if (std::exchange(_lookAtEnemy, picked) != picked || !picked)
        onSwitchCurrentEnemy.Raise();
}

LootContainer* Player::LootInFront() const {
    static const LayerMask loot = LayerMask::Of({"Loot"});
    const auto hit = LookAhead(*Controller().Head, loot);
    // Loot is measured to its node's position, while InteractableInFront measures to the point
    // struck, so there the near face of a wide object counts.
    const bool isInReach = hit && glm::distance(hit->Struck->GetNode().Position(), GetNode().Position()) <= LOOT_REACH;
    return isInReach ? hit->Struck->GetNode().GetComponent<LootContainer>() : nullptr;
}

Interactable* Player::InteractableInFront() const {
    static const LayerMask interactables = LayerMask::Of({"Interactable"});
    const auto hit = LookAhead(*Controller().Head, interactables);
    const bool isInReach = hit && glm::distance(hit->Point, GetNode().Position()) <= INTERACTABLE_REACH;
    return isInReach ? hit->Struck->GetNode().GetComponent<Interactable>() : nullptr;
}

// The old objects are let go before the new ones are stored. ShowSelected(true) and
// StartInteraction are repeated at each physics step while the object stays in front, so both must
// bear repeated calls.
void Player::SetInFront(LootContainer* container, Interactable* interactable) {
    if (_currentLootContainer && _currentLootContainer != container)
        _currentLootContainer->ShowSelected(false);
    if (_currentInteractable && _currentInteractable != interactable)
        _currentInteractable->StoptInteraction();
    _currentLootContainer = container;
    _currentInteractable = interactable;
    if (container)
        container->ShowSelected(true);
    if (interactable)
        interactable->StartInteraction();
}

void Player::PlaceSelectionMark() const {
    if (!EnemySelection)
        return;
    if (!GameGlobalData::SettingsExtra.ShowEnemySelection || !_lockedTargetEnemy) {
        EnemySelection->SetActive(false);
        return;
    }
    const Vec3 point =
        _playerCamera->WorldToScreen(_lockedTargetEnemy->TargetableObject().AttackTargetPoint->Position());
    // Depth must be positive, or an enemy behind the camera would get a mark on the screen.
    const bool isInFront = point.z > 0;
    EnemySelection->SetActive(isInFront);
    if (isInFront)
        EnemySelection->Require<Element>().SetScreenPosition(point);
}
