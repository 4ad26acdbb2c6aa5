#pragma once

#include "combat/skills/AttackInfo.h"
#include "engine/scene/Event.h"
#include "state/GameGlobals.h"

class Camera;
class ContainerObject;
class Emitter;
class EnemyAI;
class Interactable;
class LootContainer;
class PlayerAnimationController;
class PlayerController;
class PlayerSFXPlayer;
class SkillCasterPlayer;
class TargetableObject;
struct ItemDTO;

/// The damage taken, and the place that the blow came from.
using GetHitEvent = Event<int, Vec3>;

/// The hero of a game scene: what he holds, whom he aims at, whether he attacks or blocks, and what blows cost him.
/// Player.cpp has the fight, PlayerAim.cpp the targets, and PlayerWeapons.cpp the hands.
class Player : public Component {
public:
    using EnemyList = std::vector<Ref<EnemyAI>>;

    /// The interface element drawn over the locked enemy.
    Ref<Node> EnemySelection;
    Ref<Node> RightHandPunchModel;
    Ref<Node> RightHandSkillModel;
    /// For weapons that have no emitter of their own.
    Ref<Emitter> DefaultEmitter;
    /// Aimed at in place of an enemy. Shots move it, but its LookAtPoint stays under the crosshair.
    Ref<::TargetableObject> DummyTarget;

    /// From LeaveRoom until whoever moves the hero clears it.
    bool IsLeavingRoom = false;

    Event<> onAttackAnimationStarted;
    /// At each physics step, unless the same enemy stays under the crosshair.
    Event<> onSwitchCurrentEnemy;
    GetHitEvent onGetHit;
    /// At every blow that leaves no health.
    Event<> onDie;

    /// The one of this scene, if there is one.
    static Player* Find();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    ::TargetableObject& TargetableObject() const;
    SkillCasterPlayer& SkillCaster() const;
    PlayerController& Controller() const;

    // Attacking and blocking exclude each other.
    void StartAttacking();
    void StopAttacking();
    void StartBlocking();
    void StopBlocking();
    bool IsAttacking() const { return _isAttacking; }
    bool IsBlocking() const { return _isBlocking; }
    void AttackAnimationStarted(float length);
    float CurrentAttackAnimationLength() const { return _currentAttackAnimationLength; }

    void GetHit(const AttackInfo& attackDetails, const Vec3& hitDirection);
    static void RegenerateHealth(int amount);
    static void RegenerateMana(int amount);
    void SpawnTargetEffect(const std::string& name, const Vec3& position) const;

    // Rooms.
    void PopulateRoomEnemies(const std::vector<Ref<Node>>& enemies);
    void LeaveRoom();
    void RotateTowardsRoomCenter() { RotateTowardsObject(Vec3(0)); }
    void RotateTowardsObject(const Vec3& position);
    void SwitchControlMode(GameGlobals::ControlModes mode);

    // Targets.
    void LockUnlockEnemy();
    void RemoveTargetableEnemy(const EnemyAI& enemy);
    EnemyAI* CurrentFightEnemy() const { return _lookAtEnemy; }
    EnemyAI* LockTargetEnemy() const { return _lockedTargetEnemy; }
    EnemyAI* NextFightingEnemy() const;
    bool HasLivingRoomEnemy() const;
    const EnemyList& RoomEnemies() const { return _roomEnemies; }
    const EnemyList& TargetableEnemies() const { return _targetableEnemies; }
    LootContainer* CurrentLootContainer() const { return _currentLootContainer; }
    Interactable* CurrentInteractable() const { return _currentInteractable; }

    // Hands.
    /// Takes up what the hero now has equipped.
    void SwitchWeapon();
    void SetCanWeaponBlock(GameGlobals::ItemTypesDictionary weaponType);
    void ShowHandModels(bool isPunchShown, bool isSkillShown) const;
    float AttackRange() const { return _attackRange; }
    bool IsUnarmed() const { return _isUnarmed; }
    bool HasShield() const { return _hasShield; }
    bool CanWeaponBlock() const { return _canWeaponBlock; }
    bool CanBlock() const { return _hasShield || _canWeaponBlock; }

private:
    int DamageAfterDefence(const AttackInfo& attackDetails) const;
    void FinishFight();

    void SetLookAtEnemy();
    void SetInFront(LootContainer* container, Interactable* interactable);
    LootContainer* LootInFront() const;
    Interactable* InteractableInFront() const;
    EnemyAI* ClosestTargetableEnemy() const;
    void EnemyDead(EnemyAI& enemy);
    void PlaceSelectionMark() const;

    void EmptyHands();
    void TakeWeapon(const ItemDTO& weapon);
    void TakeOffhand(const ItemDTO& item);
    std::vector<ContainerObject*> ContainersFor(const ItemDTO& item) const;
    void DrawWeaponsBack() const;

    Ref<Camera> _playerCamera;
    Ref<Node> _weaponsCamera;
    Vec3 _weaponsCameraRest{0};
    Ref<PlayerAnimationController> _animationController;
    Ref<PlayerSFXPlayer> _sfxPlayer;

    bool _isAttacking = false;
    bool _isBlocking = false;
    float _currentAttackAnimationLength = 0;

    Ref<EnemyAI> _lookAtEnemy;
    Ref<EnemyAI> _lockedTargetEnemy;
    EnemyList _roomEnemies;
    EnemyList _targetableEnemies;
    Ref<LootContainer> _currentLootContainer;
    Ref<Interactable> _currentInteractable;

    std::vector<Ref<Node>> _currentWeaponObjects;
    Ref<Node> _currentOffhandObject;
    float _attackRange = GameGlobals::UNARMED_ATTACK_RANGE;
    float _damageBlock = 0;
    bool _isUnarmed = true;
    bool _hasShield = false;
    bool _canWeaponBlock = false;
};
