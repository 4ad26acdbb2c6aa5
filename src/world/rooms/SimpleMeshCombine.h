#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Bakes the loose pieces of a place into one mesh for each material and one holder of colliders, all under its own
/// node. The pieces are left as they are, for the caller to throw away.
class SimpleMeshCombine : public Component {
public:
    /// The nodes of the baked meshes.
    std::vector<Ref<Node>> combined;

    void CombineMeshes_Materials(const Node& parentObject);
    void CombineColliders(const std::vector<Ref<Node>>& parentObjects);
    /// Whether the node has a collider that is not a trigger.
    static bool HasNoTriggerCollider(const Node& objectToCheck);
    /// Makes the baked meshes scenery, which is lit the cheap way.
    void UpdateRenderers();

    /// Bakes a hand-built place, and destroys its pieces and this component.
    void BakeAndRemove(Node& container);
};
