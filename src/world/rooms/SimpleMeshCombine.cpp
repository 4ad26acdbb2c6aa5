/*
 * Replaces many separate pieces of scenery with combined meshes and a single holder of collider
 * copies. The mesh step records its nodes in `combined`, and the renderer step then marks those
 * nodes, so it has to come after. Neither combining step removes the originals; the caller does
 * that once both are done.
 */
#include "world/rooms/SimpleMeshCombine.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

/// The children are dropped: their meshes are in the bake already, and their colliders get copies of their own.
void CopyColliders(const Node& original, Node& holder) {
    Node& copy = original.Instantiate(original.Position(), original.Rotation(), &holder);
    // The copy hangs under the holder, so the holder's scale is divided out: a world scale of 6
    // under a holder of 2 needs a local 3.
    copy.SetLocalScale(original.WorldScale() / holder.WorldScale());
    for (Node* child : copy.Children())
        child->DestroyNow();
    for (Component* component : copy.GetComponentsInChildren<Component>()) {
        // Only the type is checked, so a trigger on the same node as a solid collider is copied
        // along with it.
        if (!dynamic_cast<Collider*>(component))
            copy.RemoveComponent(*component);
    }
}

} // namespace

void SimpleMeshCombine::CombineMeshes_Materials(const Node& parentObject) {
    for (const std::shared_ptr<Model>& model :
         CombineByMaterial(parentObject.GetComponentsInChildren<MeshRenderer>())) {
        // The name comes from the first mesh, so a model needs at least one.
        Node& baked = Node::Create("_CombinedMesh_" + parentObject.Name() + "_" + model->Meshes.front().Surface->Name);
        baked.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.Model = Asset<Model>(model); });
        baked.SetParent(&GetNode());
        combined.emplace_back(baked);
    }
}

// The nodes are gathered before the holder is made, so the copies are never collected themselves.
// The same node reached through two containers is copied once.
void SimpleMeshCombine::CombineColliders(const std::vector<Ref<Node>>& parentObjects) {
    std::vector<const Node*> solids;
    for (const Ref<Node>& parent : parentObjects) {
        parent->ForEach(Search::Shown, [&](const Node& node) {
            // One container may lie within another.
            if (HasNoTriggerCollider(node) && std::ranges::find(solids, &node) == solids.end())
                solids.push_back(&node);
        });
    }
    Node& holder = Node::Create("_CombinedColliders", &GetNode());
    for (const Node* solid : solids)
        CopyColliders(*solid, holder);
}

// True when at least one collider is not a trigger, even if a trigger sits beside it; a node
// without colliders gives false.
bool SimpleMeshCombine::HasNoTriggerCollider(const Node& objectToCheck) {
    return std::ranges::any_of(objectToCheck.Components(), [](const auto& component) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        return collider && !collider->IsTrigger;
    });
}

void SimpleMeshCombine::UpdateRenderers() {
    for (const Ref<Node>& baked : combined)
        baked->Require<MeshRenderer>().IsScenery = true;
}

// The container is destroyed only after its meshes and colliders have been read.
void SimpleMeshCombine::BakeAndRemove(Node& container) {
    CombineMeshes_Materials(container);
    CombineColliders({container});
    UpdateRenderers();
    container.DestroyNow();
    GetNode().RemoveComponent(*this);
}
