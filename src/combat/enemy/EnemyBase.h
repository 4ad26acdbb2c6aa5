#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Event.h"

class Material;
class MeshRenderer;

/// An enemy's name and body, and the body's end: it dissolves while its death plays.
class EnemyBase : public Component {
public:
    int EnemyID = 0;
    /// The catalog's, which the HUD shows and hunts go by.
    std::string EnemyName;

    /// Its first renderer is the one that flashes and dissolves.
    Ref<Node> Model;
    /// The mark on the minimap.
    Ref<Node> EnemyGizmo;
    /// What the hero's proximity trigger senses.
    Ref<Node> AITrigger;
    /// Leads the way while the enemy walks.
    Ref<Node> PathMoverCollider;
    Asset<Material> DissolveMaterial;
    /// When the death has played through, these are hidden and those stop emitting.
    std::vector<Ref<Node>> ExtraModels;
    std::vector<Ref<Node>> ExtraEffects;
    Color HitFlash{0};
    float HitFlashTime = 0;

    /// The death has played through.
    Event<> onEnemyDeadFinished;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void FlashHit() const;
    /// Takes the body out of everyone's way and off the map.
    void DisableEnemy();
    void DieBegin(float stateLength);
    void DieEnd();

private:
    Routine Dissolve(float speed);

    Ref<MeshRenderer> _renderer;
};
