/*
 * Finds the player as this component is created, then gives it the selection mark and gives its
 * controller the six movement and turning keys. The player must already be in the scene by then,
 * because it is used straight away.
 */
#include "ui/shell/hud/UIHeroLinks.h"

#include "combat/hero/Player.h"
#include "combat/hero/PlayerController.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pressable.h"

void UIHeroLinks::Describe(Fields& fields) {
    fields("KeyMoveForward", KeyMoveForward);
    fields("KeyMoveBackward", KeyMoveBackward);
    fields("KeyMoveLeft", KeyMoveLeft);
    fields("KeyMoveRight", KeyMoveRight);
    fields("KeyTurnLeft", KeyTurnLeft);
    fields("KeyTurnRight", KeyTurnRight);
    fields("EnemySelection", EnemySelection);
}

void UIHeroLinks::OnCreate() {
    const Ref player = Player::Find();
    player->EnemySelection = EnemySelection;
    // The keys go to the controller, while the mark above belongs to the player.
    PlayerController& controller = player->Controller();
    controller.KeyMoveForward = KeyMoveForward;
    controller.KeyMoveBackward = KeyMoveBackward;
    controller.KeyMoveLeft = KeyMoveLeft;
    controller.KeyMoveRight = KeyMoveRight;
    controller.KeyTurnLeft = KeyTurnLeft;
    controller.KeyTurnRight = KeyTurnRight;
}
