#pragma once

#include "engine/physics/HeadBob.h"
#include "engine/scene/Component.h"
#include "state/GameGlobals.h"

class Camera;
class CharacterMover;
class Player;
class PlayerAnimationController;
class Pressable;

/// Walks and turns the hero by touch, gamepad and keyboard, and keeps his eyes on a locked target.
class PlayerController : public Component {
public:
    static constexpr float MAX_AUTO_ROTATE_DISTANCE = 10;

    /// Pitches, and carries the camera.
    Ref<Node> Head;
    Ref<Camera> PlayerCamera;
    float MinimumX = -90;
    float MaximumX = 90;
    float MovementSpeed = 0;
    /// Degrees a second for each unit of input, and the speed of turning to a locked target.
    float RotateSensitivity = 0;
    HeadBob Bob;

    // The HUD's keys for the Keys mode.
    Ref<Pressable> KeyMoveForward;
    Ref<Pressable> KeyMoveBackward;
    Ref<Pressable> KeyMoveLeft;
    Ref<Pressable> KeyMoveRight;
    Ref<Pressable> KeyTurnLeft;
    Ref<Pressable> KeyTurnRight;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SwitchControlMode(GameGlobals::ControlModes mode) { _controlMode = mode; }
    /// At once, and with the head at its resting pitch.
    void RotateTowardsPosition(const Vec3& position);

private:
    /// To the right and ahead, each from -1 to 1.
    Vec2 ReadMove() const;
    /// This frame's degrees to the right and up.
    Vec2 ReadLook() const;
    Vec2 ReadTouchLook() const;

    void Turn(const Vec2& look);
    void TurnTowards(const Vec3& point);
    void ApplyRotations();
    void Walk(const Vec2& move);

    Ref<Player> _player;
    Ref<CharacterMover> _mover;
    Ref<PlayerAnimationController> _animationController;
    GameGlobals::ControlModes _controlMode = GameGlobals::ControlModes::Joystick;
    float _yaw = 0;
    float _pitch = 0;
};
