#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Model.h"
#include "engine/render/MeshInstance.h"
#include "engine/scene/Component.h"

/// Draws a model at its node, in the pose that its bones have been given.
class MeshRenderer : public Component {
public:
    Asset<::Model> Model;
    Asset<::Material> Material; ///< When set, it replaces all of the model's own.
    Color Tint{1};
    float Rim = 0;          ///< How strongly the outline catches the light; 1 for a creature.
    bool Shadow = false;    ///< Throws a soft shadow, which moves with it, on the floor at its node's height.
    bool IsScenery = false; ///< Stands still and shades the room from the lights that cast shadows.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// One entry for each of the model's bones, at rest to begin with. For writing: it marks the pose as changed.
    std::span<BonePose> Pose();
    /// Where a bone is in this node's space.
    const Mat4& BoneMatrix(int bone);

    /// Takes its own copy of a material and returns it. A Dissolve is laid over the model's materials.
    ::Material& TakeMaterial(const ::Material& material);

    /// Lights the whole model up, fading over the time given.
    void Flash(const Color& color, float seconds);

    /// Round the model as it is posed, in the world.
    Extent Bounds();

    /// Adds its meshes, as posed.
    void Collect(std::vector<MeshInstance>& instances);
    /// The rounded lumps that its shadow is made of, in the world: centre and radius.
    std::vector<Vec4> Lumps();
    /// 1, or less as it dissolves.
    float Solidity() const { return _ownMaterial ? 1 - _ownMaterial->DissolveCutoff : 1; }

private:
    void FollowModel();
    void UpdateBones();
    void UpdateSkin();

    const ::Model* _posedModel = nullptr;
    std::vector<BonePose> _pose;
    std::vector<Mat4> _bones;
    std::vector<Mat4> _skinning;
    std::vector<Mesh> _skinned;
    Extent _posedBounds;
    bool _areBonesStale = true;
    bool _isSkinStale = true;

    std::unique_ptr<::Material> _ownMaterial;
    Vec3 _flash{0};
    Vec2 _flashTime{-1, 1}; ///< Start and length.
};
