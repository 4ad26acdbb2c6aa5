/*
 * After each frame, puts the nock on a bone of the arms found at the first frame, then turns and
 * stretches the string halves to reach it.
 */
#include "combat/BowString.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

void BowString::Describe(Fields& fields) {
    fields("Bone", Bone);
    fields("Nock", Nock);
    fields("Halves", Halves);
}

void BowString::OnFirstFrame() {
    if (const Node* hand = GetNode().Parent())
        _arms = hand->GetComponentInParent<MeshRenderer>();
}

void BowString::OnAfterFrame() {
    if (const int bone = _arms ? _arms->Model->FindBone(Bone) : Model::NO_BONE; bone != Model::NO_BONE)
        Nock->SetPosition(_arms->GetNode().ToWorld(_arms->BoneMatrix(bone)[3]));

    for (const Ref<Node>& half : Halves) {
        const Vec3 span = Nock->LocalPosition() - half->LocalPosition();
        half->SetLocalRotation(LookRotation(span, Axis::FORWARD));
        // A half is one metre long, so a span of 0.6 needs a Z scale of 0.6.
        half->SetLocalScale({1, 1, glm::length(span)});
    }
}
