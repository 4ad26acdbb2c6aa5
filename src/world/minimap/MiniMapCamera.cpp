/*
 * Moves the minimap camera with the hero at the height it was created with, and scales marks with
 * the zoom. Both depend on FollowPlayer: when it is clear, the camera stays put and marks return
 * to their base scale.
 */
#include "world/minimap/MiniMapCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

void MiniMapCamera::Describe(Fields& fields) {
    fields("Player", Player);
    fields("FollowPlayer", FollowPlayer);
}

void MiniMapCamera::OnCreate() {
    _height = GetNode().Position().y;
}

void MiniMapCamera::OnAfterFrame() {
    if (FollowPlayer)
        GetNode().SetPosition(Flat(Player->Position()) + Axis::UP * _height);
}

void MiniMapGizmoScaler::OnCreate() {
    _camera = Scene::FindWithTag<Camera>(MiniMapCamera::TAG);
    _miniMapCamera = Scene::FindWithTag<MiniMapCamera>(MiniMapCamera::TAG);
    _baseSize = _camera->Size;
}

void MiniMapGizmoScaler::OnFirstFrame() {
    _baseScale = GetNode().LocalScale();
}

void MiniMapGizmoScaler::OnFrame() {
    // If the camera's size goes from 20 to 40, the mark doubles and so fills the same share of the
    // view.
    GetNode().SetLocalScale(_miniMapCamera->FollowPlayer ? _baseScale * (_camera->Size / _baseSize) : _baseScale);
}
