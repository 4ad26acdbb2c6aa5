#pragma once

#include "engine/scene/Component.h"

/// Stays upright and turns its back to the hero's camera, so that a flat picture on it is seen square on.
class FaceCamera : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Node> _camera;
};

/// Faces the way that the hero faces.
class AlwaysFacePlayer : public Component {
public:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    Ref<Node> _player;
};

/// Moves, once, to just beyond the lower left corner of the main camera's view.
class FireAndSmoke : public Component {
public:
    void OnFirstFrame() override;
};
