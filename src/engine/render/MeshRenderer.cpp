/*
 * Poses a model's bones and hands out its meshes for drawing. The work is done on demand along one
 * chain: FollowModel resets everything when the model changes, UpdateBones turns the pose into
 * matrices and bounds, and UpdateSkin moves the vertices. Two stale flags pass the need for work
 * down that chain, so methods that read bones, bounds or meshes must first call the matching
 * update.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float SMALLEST_LUMP = 0.05f;

/// Moves the resting vertices with their bones. It is done here and not in the vertex shader, where a software driver
/// would fetch every matrix number by number.
void Skin(const Mesh& rest, const std::vector<Mat4>& bones, Mesh& posed) {
    for (std::size_t i = 0; i < rest.Skin.size(); ++i) {
        const SkinWeights& skin = rest.Skin[i];
        Mat4 blend = bones[skin.Bones[0]] * skin.Weights[0];
        // Stops at the first weight of 0, so used slots must come first: weights of 0.7, 0.3, 0, 0
        // blend two bones.
        for (int slot = 1; slot < 4 && skin.Weights[slot] > 0; ++slot)
            blend += bones[skin.Bones[slot]] * skin.Weights[slot];
        const Vertex& from = rest.Vertices[i];
        Vertex& to = posed.Vertices[i];
        const Mat3 turn(blend);
        to.Position = turn * from.Position + Vec3(blend[3]);
        to.Normal = turn * from.Normal;
        to.Tangent = {glm::clamp(turn * Vec3(from.Tangent), -127.0f, 127.0f), from.Tangent.w};
    }
    ++posed.Revision;
}

} // namespace

void MeshRenderer::Describe(Fields& fields) {
    fields("Model", Model);
    fields("Material", Material);
    fields("Tint", Tint);
    fields("Rim", Rim);
    fields("Shadow", Shadow);
    fields("IsScenery", IsScenery);
}

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Roster<MeshRenderer>::Remove(*this);
}

std::span<BonePose> MeshRenderer::Pose() {
    FollowModel();
    // Marked before the caller writes. Writing through a span kept from earlier goes unnoticed
    // once the bones have been updated, so Pose has to be called again for each change.
    _areBonesStale = true;
    return _pose;
}

const Mat4& MeshRenderer::BoneMatrix(int bone) {
    UpdateBones();
    return _bones.at(static_cast<std::size_t>(bone));
}

::Material& MeshRenderer::TakeMaterial(const ::Material& material) {
    _ownMaterial = std::make_unique<::Material>(material);
    return *_ownMaterial;
}

void MeshRenderer::Flash(const Color& color, float seconds) {
    _flash = color * color;
    _flashTime = {Time::Now(), seconds};
}

Extent MeshRenderer::Bounds() {
    UpdateBones();
    return _posedBounds.Transformed(GetNode().WorldMatrix());
}

void MeshRenderer::Collect(std::vector<MeshInstance>& instances) {
    if (!Model)
        return;
    UpdateSkin();
    // A Dissolve goes along beside the usual material; any other own material takes the place of
    // both Material and the model's.
    const bool dissolves = _ownMaterial && _ownMaterial->Mode == ::Material::Modes::Dissolve;
    const ::Material* replacement = _ownMaterial && !dissolves ? _ownMaterial.get() : Material.Get();
    // Falls from 1 to 0 over the flash. Its cube is used below, so halfway through 0.125 of the
    // light is left.
    const float flash = 1 - Clamp01((Time::Now() - _flashTime.x) / _flashTime.y);
    for (const Mesh& mesh : _skinned.empty() ? Model->Meshes : _skinned)
        instances.push_back({&mesh, replacement ? replacement : mesh.Surface.get(), GetNode().WorldMatrix(), Tint,
                             _flash * (flash * flash), Rim, dissolves ? _ownMaterial.get() : nullptr});
}

std::vector<Vec4> MeshRenderer::Lumps() {
    UpdateBones();
    std::vector<Vec4> lumps;
    const Mat4 toWorld = GetNode().WorldMatrix();
    const auto add = [&](const Extent& box, const Mat4& matrix) {
        const Vec3 size = box.Size();
        // The mean of the half sizes: a box of 1 by 2 by 3 gives 1. The scale is read from the x
        // axis alone, so an even scale is assumed.
        const float radius = (size.x + size.y + size.z) / 6 * glm::length(Vec3(matrix[0]));
        if (!box.IsEmpty() && radius > SMALLEST_LUMP)
            lumps.emplace_back(Vec3(matrix * Vec4(box.Center(), 1)), radius);
    };
    if (_skinning.empty())
        add(_posedBounds, toWorld);
    for (std::size_t bone = 0; bone < _skinning.size(); ++bone)
        add(Model->Bones[bone].Flesh, toWorld * _skinning[bone]);
    return lumps;
}

void MeshRenderer::FollowModel() {
    // Compares with the model of the last call, so the pose is kept until another model is set.
    if (std::exchange(_posedModel, Model.Get()) == Model.Get())
        return;
    // Spans that Pose gave out for the former model are invalid from here on.
    _pose = Model ? Model->RestPose() : std::vector<BonePose>();
    _bones.resize(_pose.size());
    _skinning.resize(_pose.size());
    _skinned.clear();
    _areBonesStale = true;
}

void MeshRenderer::UpdateBones() {
    FollowModel();
    if (!std::exchange(_areBonesStale, false))
        return;
    _isSkinStale = true;
    // A model without bones keeps its own bounds; otherwise they start empty and grow by the flesh
    // of each bone.
    _posedBounds = Model && _pose.empty() ? Model->Bounds : Extent();
    for (std::size_t i = 0; i < _pose.size(); ++i) {
        const ::Model::Bone& bone = Model->Bones[i];
        _bones[i] = _pose[i].Matrix();
        // Relies on parents standing before their children in Bones, since the parent's matrix
        // must be from this same pass.
        if (bone.Parent != ::Model::NO_BONE)
            _bones[i] = _bones[static_cast<std::size_t>(bone.Parent)] * _bones[i];
        // InverseBind takes a resting vertex into the bone's space, and the bone's matrix then
        // puts it where the pose has it.
        _skinning[i] = _bones[i] * bone.InverseBind;
        _posedBounds.Include(bone.Flesh.Transformed(_skinning[i]));
    }
}

void MeshRenderer::UpdateSkin() {
    UpdateBones();
    if (_pose.empty() || !std::exchange(_isSkinStale, false))
        return;
    // Copies all meshes, even those without a skin, because Collect draws from _skinned alone once
    // it is filled.
    if (_skinned.empty())
        _skinned = Model->Meshes;
    for (std::size_t i = 0; i < _skinned.size(); ++i) {
        if (Model->Meshes[i].Skin.empty())
            continue;
        Skin(Model->Meshes[i], _skinning, _skinned[i]);
        _skinned[i].Patches.front().Bounds = _posedBounds;
    }
}
