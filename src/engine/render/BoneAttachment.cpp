/*
 * Copies the matrix of a named bone into the node's local transform, once when shown and again at
 * each FollowAll. The renderer is looked up only in OnEnable.
 */
#include "engine/render/BoneAttachment.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

void BoneAttachment::Describe(Fields& fields) {
    fields("Bone", Bone);
}

void BoneAttachment::OnEnable() {
    Node* parent = GetNode().Parent();
    _renderer = parent ? parent->GetComponentInParent<MeshRenderer>() : nullptr;
    // Checked before joining the roster, so FollowAll does not meet an attachment that failed
    // here.
    if (!_renderer || !_renderer->Model || _renderer->Model->FindBone(Bone) == Model::NO_BONE)
        throw std::runtime_error(fmt::format("no model above has a bone \"{}\"", Bone));
    Roster<BoneAttachment>::Add(*this);
    Follow();
}

void BoneAttachment::OnDisable() {
    Roster<BoneAttachment>::Remove(*this);
}

void BoneAttachment::FollowAll() {
    for (BoneAttachment* attachment : Roster<BoneAttachment>::All())
        attachment->Follow();
}

void BoneAttachment::Follow() {
    // Looked up anew because the renderer's Model may have been swapped; without such a bone the
    // node stays where it was.
    const int bone = _renderer && _renderer->Model ? _renderer->Model->FindBone(Bone) : Model::NO_BONE;
    if (bone == Model::NO_BONE)
        return;
    const Mat4& matrix = _renderer->BoneMatrix(bone);
    const Vec3 x(matrix[0]);
    const Vec3 y(matrix[1]);
    const Vec3 z(matrix[2]);
    GetNode().SetLocalPosition(Vec3(matrix[3]));
    GetNode().SetLocalRotation(LookRotation(z, y));
    // The columns' lengths are the scale: a y column of (0, 2, 0) gives 2.
    GetNode().SetLocalScale({glm::length(x), glm::length(y), glm::length(z)});
}
