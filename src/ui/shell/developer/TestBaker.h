#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "world/rooms/SimpleMeshCombine.h"

/// A workbench piece: bakes the meshes under a container with the baker beside it, to see what the rooms' bake makes.
class TestBaker : public Component {
public:
    Ref<Node> ParentContainer;

    void Describe(Fields& fields) override { fields("ParentContainer", ParentContainer); }
    void OnFirstFrame() override { GetNode().Require<SimpleMeshCombine>().CombineMeshes_Materials(*ParentContainer); }
};
