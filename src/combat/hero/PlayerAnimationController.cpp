/*
 * Turns the hero's actions into parameters and triggers of one animator, CharacterModel.
 * SwitchAnimatorController chooses the set of animations for the weapon in hand, and the start and
 * stop methods then drive whichever set is active. News also flows back: PlayerAttackBehaviour
 * reports each attack state's length to the Player. The parameter names are plain strings, so they
 * have to match those in every controller.
 */
#include "combat/hero/PlayerAnimationController.h"

#include "combat/hero/Player.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

void PlayerAnimationController::Describe(Fields& fields) {
    fields("CharacterModel", CharacterModel);
    fields("AnimatorControllerUnarmed", AnimatorControllerUnarmed);
    fields("AnimatorControllerBow", AnimatorControllerBow);
    fields("AnimatorControllerXBow", AnimatorControllerXBow);
    fields("AnimatorControllerMelee1H", AnimatorControllerMelee1H);
    fields("AnimatorControllerMelee2H", AnimatorControllerMelee2H);
    fields("AnimatorControllerStaff", AnimatorControllerStaff);
    fields("AnimatorControllerWand", AnimatorControllerWand);
    fields("AnimatorControllerFistWeapon", AnimatorControllerFistWeapon);
    fields("AnimatorControllerPolearm", AnimatorControllerPolearm);
}

void PlayerAnimationController::SwitchAnimatorController(GameGlobals::ItemTypesDictionary weaponType) {
    using enum GameGlobals::ItemTypesDictionary;
    switch (weaponType) {
    case None: return CharacterModel->SetController(AnimatorControllerUnarmed);
    case Axe:
    case Dagger:
    case Mace:
    case Sword:
    case MagicSword: return CharacterModel->SetController(AnimatorControllerMelee1H);
    case Bow: return CharacterModel->SetController(AnimatorControllerBow);
    case Crossbow: return CharacterModel->SetController(AnimatorControllerXBow);
    case Staff: return CharacterModel->SetController(AnimatorControllerStaff);
    case TwoHandAxe:
    case TwoHandMace:
    case TwoHandSword: return CharacterModel->SetController(AnimatorControllerMelee2H);
    case Wand: return CharacterModel->SetController(AnimatorControllerWand);
    case FistWeapon: return CharacterModel->SetController(AnimatorControllerFistWeapon);
    case Polearm: return CharacterModel->SetController(AnimatorControllerPolearm);
    // Any type without a case keeps the controller that is already in use, so a new kind of weapon
    // needs its own case here.
    default: return;
    }
}

// PlayerController::Walk passes the measured speed first, then the larger of the two input axes:
// an input of 0.3 and -0.8 gives a walkSpeed of 0.8.
void PlayerAnimationController::AnimateMovement(float movementSpeed, float walkSpeed) {
    CharacterModel->SetFloat("MovementSpeed", movementSpeed);
    CharacterModel->SetFloat("WalkSpeed", walkSpeed);
}

void PlayerAnimationController::SetAttackSpeed(float speed) {
    CharacterModel->SetFloat("AttackSpeed", speed);
}

// The opposite trigger is cleared first, or a stop still waiting to be used could end the new
// attack at once. The other start and stop methods follow the same order.
void PlayerAnimationController::StartAttackAnimation() {
    CharacterModel->ResetTrigger("StopAttack");
    CharacterModel->SetTrigger("Attack1");
}

void PlayerAnimationController::StopAttackAnimation() {
    CharacterModel->ResetTrigger("Attack1");
    CharacterModel->SetTrigger("StopAttack");
}

void PlayerAnimationController::StartBlockAnimation(bool hasShield) {
    CharacterModel->ResetTrigger("StopBlock");
    CharacterModel->SetTrigger(hasShield ? "BlockShield" : "BlockWeapon");
}

// Clears both block triggers, since it is not told which of them StartBlockAnimation set.
void PlayerAnimationController::StopBlockAnimation() {
    CharacterModel->ResetTrigger("BlockWeapon");
    CharacterModel->ResetTrigger("BlockShield");
    CharacterModel->SetTrigger("StopBlock");
}

// Reads the animator at the moment of the call, whereas Player::CurrentAttackAnimationLength keeps
// the length from the last attack state entered.
float PlayerAnimationController::CurrentAttackAnimationLength() const {
    return CharacterModel->State(0).Length;
}

void PlayerAttackBehaviour::OnStateEnter(const StateInfo& state) {
    // The Player is looked for upwards from the animator's node; without one, the length is
    // dropped.
    if (Player* player = GetNode().GetComponentInParent<Player>())
        player->AttackAnimationStarted(state.Length);
}
