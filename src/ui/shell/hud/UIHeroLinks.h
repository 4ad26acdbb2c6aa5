#pragma once

#include "engine/scene/Component.h"

class Pressable;

/// Hands the scene's hero the parts of the HUD that he works himself: the six keys that he polls, and his lock's mark.
class UIHeroLinks : public Component {
public:
    Ref<Pressable> KeyMoveForward;
    Ref<Pressable> KeyMoveBackward;
    Ref<Pressable> KeyMoveLeft;
    Ref<Pressable> KeyMoveRight;
    Ref<Pressable> KeyTurnLeft;
    Ref<Pressable> KeyTurnRight;
    Ref<Node> EnemySelection;

    void Describe(Fields& fields) override;
    void OnCreate() override;
};
