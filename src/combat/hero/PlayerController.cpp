/*
 * Moves and turns the hero from touch controls, gamepad and keyboard. The view is kept as two
 * angles, _yaw for the body and _pitch for the head, and every kind of turn changes those and
 * leaves ApplyRotations to write them to the nodes. Each frame turns first, towards the locked
 * enemy if there is one and by input otherwise, and then walks. The control mode decides which
 * touch controls are read and whether the pitch is free.
 */
#include "combat/hero/PlayerController.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/hero/PlayerAnimationController.h"
#include "combat/skills/TargetableObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/TouchControl.h"
#include "state/GameGlobalData.h"

namespace {

using GameGlobals::ControlModes;

constexpr float BOB_INTERVAL = 1.5f;
constexpr float KEY_TURN_SPEED = 80;
constexpr float STICK_SENSITIVITY = 0.75f;
constexpr float HEAD_RETURN_RATE = 10;
constexpr float HEAD_AIM_FACTOR = 10;

// A button that is not set counts as not pressed.
bool IsDown(const Pressable* key) {
    return key && key->IsPressed();
}

/// `winner` when both are held.
float KeyAxis(bool isWinnerHeld, bool isLoserHeld, float winner, float otherwise = 0) {
    // With D and A both held, D wins and gives 1. With neither held, the value passed as otherwise
    // comes through, such as a stick's -0.4.
    return isWinnerHeld ? winner : isLoserHeld ? -winner : otherwise;
}

float RestingPitch() {
    return ToEuler(GameGlobals::KEY_MODE_HEAD_ROTATION).x;
}

} // namespace

void PlayerController::Describe(Fields& fields) {
    fields("Head", Head);
    fields("PlayerCamera", PlayerCamera);
    fields("MinimumX", MinimumX);
    fields("MaximumX", MaximumX);
    fields("MovementSpeed", MovementSpeed);
    fields("RotateSensitivity", RotateSensitivity);
    fields("Bob", Bob);
    fields("KeyMoveForward", KeyMoveForward);
    fields("KeyMoveBackward", KeyMoveBackward);
    fields("KeyMoveLeft", KeyMoveLeft);
    fields("KeyMoveRight", KeyMoveRight);
    fields("KeyTurnLeft", KeyTurnLeft);
    fields("KeyTurnRight", KeyTurnRight);
}

void PlayerController::OnCreate() {
    _player = GetNode().Require<Player>();
    _mover = GetNode().Require<CharacterMover>();
    _animationController = GetNode().Require<PlayerAnimationController>();
    // Starting from the placed rotations keeps the first ApplyRotations from snapping the hero
    // round to zero.
    _yaw = ToEuler(GetNode().LocalRotation()).y;
    _pitch = ToEuler(Head->LocalRotation()).x;
}

void PlayerController::OnFirstFrame() {
    Bob.Setup(PlayerCamera->GetNode().LocalPosition(), BOB_INTERVAL);
}

void PlayerController::OnFrame() {
    if (const EnemyAI* target = _player->LockTargetEnemy())
        TurnTowards(target->TargetableObject().LookAtPoint->Position());
    else
        Turn(ReadLook());
    // Must come before Walk, which takes its direction from the body's rotation.
    ApplyRotations();
    Walk(ReadMove());
}

// Turns at once instead of step by step, and levels the head to its resting pitch. While an enemy
// is locked, the next OnFrame starts turning back to it.
void PlayerController::RotateTowardsPosition(const Vec3& position) {
    _yaw = ToEuler(LookRotation(Flat(position - Head->Position()))).y;
    _pitch = RestingPitch();
    ApplyRotations();
}

Vec2 PlayerController::ReadMove() const {
    Vec2 move = _controlMode == ControlModes::Joystick
                    ? TouchControl::Axis("JoystickLeft")
                    : Vec2(KeyAxis(IsDown(KeyMoveRight), IsDown(KeyMoveLeft), 1),
                           KeyAxis(IsDown(KeyMoveBackward), IsDown(KeyMoveForward), -1));
    // The gamepad stick counts only when the touch controls give nothing. The keyboard then
    // overrides each axis on its own, so W can be combined with the stick's sideways value.
    if (move == Vec2(0))
        move = Input::LeftStick();
    return {KeyAxis(Input::IsHeld("D"), Input::IsHeld("A"), 1, move.x),
            KeyAxis(Input::IsHeld("S"), Input::IsHeld("W"), -1, move.y)};
}

Vec2 PlayerController::ReadLook() const {
    if (const Vec2 touch = ReadTouchLook(); touch != Vec2(0))
        return touch;
    return Input::RightStick() * Time::Delta() * (RotateSensitivity * STICK_SENSITIVITY) *
           GameGlobalData::LookAroundSensitivity;
}

Vec2 PlayerController::ReadTouchLook() const {
    if (_controlMode != ControlModes::Joystick)
        return {KeyAxis(IsDown(KeyTurnRight), IsDown(KeyTurnLeft), KEY_TURN_SPEED * Time::Delta()), 0};
    // Whole-number division: a native width of 2560 gives 2 on a screen of 1280 and 1 on a screen
    // of 1920. The max keeps a screen wider than native from giving 0 and stopping the turn.
    const int ratio = std::max(1, GameGlobals::NativeResolution.x / Screen::Resolution().x);
    return RotateSensitivity * static_cast<float>(ratio) * Time::Delta() * TouchControl::Axis("Touchpad") *
           GameGlobalData::LookAroundSensitivity;
}

void PlayerController::Turn(const Vec2& look) {
    // Wraps the angle so that it cannot grow without end: 170 plus 20 becomes -170.
    _yaw = DeltaAngle(0, _yaw + look.x);
    if (_controlMode == ControlModes::Keys)
        _pitch = Lerp(_pitch, RestingPitch(), Time::Delta() * HEAD_RETURN_RATE);
    else
        _pitch -= look.y * static_cast<float>(GameGlobalData::LookAroundYInvert);
}

void PlayerController::TurnTowards(const Vec3& point) {
    const Vec3 way = point - Head->Position();
    // A point at the head itself gives no direction to turn to, and would make the division below
    // one by zero.
    if (Normalized(way) == Vec3(0))
        return;
    const Quat aim = LookRotation(way);
    const float step = Time::Delta() * RotateSensitivity;
    // Is 1 at the maximum distance and beyond, and 2 at half of it, so the body turns faster
    // towards a close enemy. The head's step leaves it out and uses a fixed factor.
    const float nearness = MAX_AUTO_ROTATE_DISTANCE / std::min(glm::length(way), MAX_AUTO_ROTATE_DISTANCE);
    _yaw = ToEuler(RotateTowards(GetNode().Rotation(), aim, nearness * step)).y;
    _pitch = ToEuler(RotateTowards(Head->Rotation(), aim, step * HEAD_AIM_FACTOR)).x;
}

void PlayerController::ApplyRotations() {
    // All turns pass through here, so the pitch limits hold for automatic aiming too. MinimumX
    // must not exceed MaximumX, as std::clamp requires.
    _pitch = std::clamp(_pitch, MinimumX, MaximumX);
    Head->SetLocalRotation(AngleAxis(_pitch, Axis::RIGHT));
    GetNode().SetLocalRotation(AngleAxis(_yaw, Axis::UP));
}

void PlayerController::Walk(const Vec2& move) {
    _mover->SimpleMove(GetNode().Rotation() * Vec3(move.x, 0, move.y) * MovementSpeed);
    // Read after the move, so the bob and the animation follow the speed that the mover reports,
    // not the one asked for.
    const float speed = glm::length(_mover->Velocity());
    PlayerCamera->GetNode().SetLocalPosition(Bob.Advance(speed));
    _animationController->AnimateMovement(speed, std::max(std::abs(move.x), std::abs(move.y)));
}
