/*
 * Decorations that turn or place themselves by a camera or the hero, found once by tag; without
 * one they stay as they are.
 */
#include "world/decor/ViewDecor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

void FaceCamera::OnFirstFrame() {
    _camera = Scene::FindWithTag("PlayerCamera");
}

void FaceCamera::OnFrame() {
    // The direction runs from the camera to the node, hence the turned back.
    if (_camera)
        GetNode().SetRotation(LookRotation(Flat(GetNode().Position() - _camera->Position())));
}

void AlwaysFacePlayer::OnCreate() {
    _player = Scene::FindWithTag("Player");
}

void AlwaysFacePlayer::OnAfterFrame() {
    if (_player)
        GetNode().SetRotation(_player->Rotation());
}

void FireAndSmoke::OnFirstFrame() {
    // Negative x and y lie outside the view.
    constexpr Vec3 BEYOND_LOWER_LEFT{-0.075f, -0.12f, 3};
    if (const Camera* camera = Scene::FindWithTag<Camera>("MainCamera"))
        GetNode().SetPosition(camera->ViewportToWorld(BEYOND_LOWER_LEFT));
}
