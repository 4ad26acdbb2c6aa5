#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SceneLabel;

/// A text that floats in the scene for a while, such as a damage number.
class WorldText : public Component {
public:
    Ref<SceneLabel> TextMesh;
    bool FaceCamera = false;
    /// 0 lives until someone hides it.
    float MaxLifeTime = 0;
    Vec3 MoveVector{0};
    float MoveSpeed = 0;
    float MovementDelay = 0;
    /// Facing the camera, nearer than this it keeps the size on screen that it has here, so that a number on an enemy
    /// at arm's length does not fill the view. 0: its size in the scene is kept at any distance.
    float NearestFullSize = 0;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Restarts its life.
    void Reset();

private:
    Ref<Node> _camera;
    float _lifeTime = 0;
};
