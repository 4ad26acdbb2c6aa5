#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

/// Makes its node follow a bone of the nearest MeshRenderer above it. Nodes between the two must not be offset.
class BoneAttachment : public Component {
public:
    std::string Bone;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves every shown attachment to its bone. To be called whenever the poses of a frame have been written.
    static void FollowAll();

private:
    void Follow();

    Ref<MeshRenderer> _renderer;
};
