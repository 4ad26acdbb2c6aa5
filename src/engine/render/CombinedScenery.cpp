/*
 * Collects the renderers below the node, has CombineByMaterial merge them, and shows each merged
 * model through a new child node.
 */
#include "engine/render/CombinedScenery.h"

#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

void CombinedScenery::OnFirstFrame() {
    std::vector<MeshRenderer*> pieces = GetNode().GetComponentsInChildren<MeshRenderer>();
    // Models with bones are left out, since a merge would freeze their pose.
    std::erase_if(pieces, [](const MeshRenderer* piece) { return !piece->Model || !piece->Model->Bones.empty(); });
    for (const std::shared_ptr<Model>& model : CombineByMaterial(pieces)) {
        Node& node = Node::Create(model->Meshes.front().Surface->Name);
        node.SetParent(&GetNode());
        node.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.Model = Asset<Model>(model);
            renderer.IsScenery = true;
        });
    }
    // Hides just the merged pieces, which would otherwise be drawn twice; those erased above stay
    // on.
    for (MeshRenderer* piece : pieces)
        piece->SetEnabled(false);
}
