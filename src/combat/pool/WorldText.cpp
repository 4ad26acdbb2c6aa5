/*
 * Moves, turns, scales and finally hides a floating text, all by its age since the last reset.
 * Hiding it makes the copy free again in its pool.
 */
#include "combat/pool/WorldText.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SceneLabel.h"

void WorldText::Describe(Fields& fields) {
    fields("TextMesh", TextMesh);
    fields("FaceCamera", FaceCamera);
    fields("MaxLifeTime", MaxLifeTime);
    fields("MoveVector", MoveVector);
    fields("MoveSpeed", MoveSpeed);
    fields("MovementDelay", MovementDelay);
    fields("NearestFullSize", NearestFullSize);
}

void WorldText::OnFirstFrame() {
    Reset();
    _camera = Scene::FindWithTag("PlayerCamera");
}

void WorldText::OnFrame() {
    Node& node = GetNode();
    const float age = Time::Now() - _lifeTime;
    if (MaxLifeTime > 0 && age > MaxLifeTime)
        node.SetActive(false);
    // The delay counts from the reset, so the text first stands still and then drifts.
    if (MoveSpeed > 0 && age > MovementDelay)
        node.SetPosition(node.Position() + MoveVector * MoveSpeed * Time::Delta());
    if (FaceCamera) {
        // Points from the camera to the text, so the text looks the same way as the viewer and is
        // not seen from behind.
        const Vec3 away = node.Position() - _camera->Position();
        node.SetRotation(LookRotation(away));
        // With a value of 4, a text 2 away is drawn at scale 0.5, and one 8 away at 1, as the
        // scale never exceeds 1.
        if (NearestFullSize > 0)
            node.SetLocalScale(Vec3(std::min(1.0f, glm::length(away) / NearestFullSize)));
    }
}

void WorldText::Reset() {
    _lifeTime = Time::Now();
}
