#pragma once

#include "engine/animation/StateHook.h"
#include "engine/assets/Asset.h"
#include "state/GameGlobals.h"

class Animator;
struct AnimatorController;

/// Drives the animator of the hero's arms, with one controller for each family of weapons.
class PlayerAnimationController : public Component {
public:
    Ref<Animator> CharacterModel;
    Asset<AnimatorController> AnimatorControllerUnarmed;
    Asset<AnimatorController> AnimatorControllerBow;
    Asset<AnimatorController> AnimatorControllerXBow;
    Asset<AnimatorController> AnimatorControllerMelee1H;
    Asset<AnimatorController> AnimatorControllerMelee2H;
    Asset<AnimatorController> AnimatorControllerStaff;
    Asset<AnimatorController> AnimatorControllerWand;
    Asset<AnimatorController> AnimatorControllerFistWeapon;
    Asset<AnimatorController> AnimatorControllerPolearm;

    void Describe(Fields& fields) override;

    /// A type that is no weapon changes nothing.
    void SwitchAnimatorController(GameGlobals::ItemTypesDictionary weaponType);

    void AnimateMovement(float movementSpeed, float walkSpeed);
    void SetAttackSpeed(float speed);
    void StartAttackAnimation();
    void StopAttackAnimation();
    void StartBlockAnimation(bool hasShield);
    void StopBlockAnimation();
    float CurrentAttackAnimationLength() const;
};

/// The hook of the hero's attack states: tells the Player how long each lasts.
class PlayerAttackBehaviour : public StateHook {
public:
    void OnStateEnter(const StateInfo& state) override;
};
