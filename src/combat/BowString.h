#pragma once

#include "engine/scene/Node.h"

class MeshRenderer;

/// On a bow or crossbow: keeps its nock on a bone of the arms that hold it, and its string taut from tips to nock.
class BowString : public Component {
public:
    std::string Bone;
    Ref<Node> Nock;
    /// Each starts at a tip and is one metre long.
    std::vector<Ref<Node>> Halves;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    Ref<MeshRenderer> _arms;
};
