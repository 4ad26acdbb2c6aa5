/*
 * Handles the visible side of wounds and death. DisableEnemy takes the body out of play, DieBegin
 * starts a dissolve that runs by itself over the following frames, and DieEnd clears the extras
 * and tells the listeners. The flash and the dissolve share the renderer found at creation.
 */
#include "combat/enemy/EnemyBase.h"

#include "combat/skills/AnimationEvents.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace {

/// The share of the dissolve that is over when the death animation ends.
constexpr float DISSOLVED_BY_THE_END = 0.7f;

} // namespace

void EnemyBase::Describe(Fields& fields) {
    fields("EnemyID", EnemyID);
    fields("EnemyName", EnemyName);
    fields("Model", Model);
    fields("EnemyGizmo", EnemyGizmo);
    fields("AITrigger", AITrigger);
    fields("PathMoverCollider", PathMoverCollider);
    fields("DissolveMaterial", DissolveMaterial);
    fields("ExtraModels", ExtraModels);
    fields("ExtraEffects", ExtraEffects);
    fields("HitFlash", HitFlash);
    fields("HitFlashTime", HitFlashTime);
}

void EnemyBase::OnCreate() {
    _renderer = Model->GetComponentInChildren<MeshRenderer>();
}

void EnemyBase::FlashHit() const {
    if (HitFlashTime > 0)
        _renderer->Flash(HitFlash, HitFlashTime);
}

void EnemyBase::DisableEnemy() {
    // Both marks are optional.
    for (Node* part : {EnemyGizmo.Get(), AITrigger.Get()}) {
        if (part)
            part->SetActive(false);
    }
    if (AnimationEvents* events = GetNode().GetComponent<AnimationEvents>())
        events->HideArrow();
    // Covers the child nodes too, so no collider of the body is left to be struck.
    for (Collider* collider : GetNode().GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
}

void EnemyBase::DieBegin(float stateLength) {
    // The length must not be zero. For a death of 2 seconds the speed is 0.35 a second: 0.7 is
    // reached as the animation ends, and the rest takes about 0.86 seconds more.
    if (DissolveMaterial)
        StartRoutine(Dissolve(DISSOLVED_BY_THE_END / stateLength));
}

Routine EnemyBase::Dissolve(float speed) {
    Material& material = _renderer->TakeMaterial(*DissolveMaterial);
    for (float progress = 0; progress <= 1; progress += Time::Delta() * speed) {
        material.SetFloat("_DissolveCutoff", progress);
        co_await Wait::NextFrame();
    }
    // The loop ends once the cutoff has passed 1, and the renderer is then switched off.
    _renderer->SetEnabled(false);
}

void EnemyBase::DieEnd() {
    for (const Ref<Node>& effect : ExtraEffects) {
        for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>())
            system->Stop();
    }
    for (const Ref<Node>& model : ExtraModels)
        model->SetActive(false);
    // Raised last, so listeners find the effects stopped and the extra models hidden.
    onEnemyDeadFinished.Raise();
}
