#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// Keeps the minimap's camera over the hero.
class MiniMapCamera : public Component {
public:
    static constexpr std::string_view TAG = "MiniMapCamera";

    Ref<Node> Player;
    /// Clear while the full map is open.
    bool FollowPlayer = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    float _height = 0;
};

/// Keeps a mark the same size on the minimap whatever the zoom.
class MiniMapGizmoScaler : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Camera> _camera;
    Ref<MiniMapCamera> _miniMapCamera;
    float _baseSize = 1;
    Vec3 _baseScale{1};
};
