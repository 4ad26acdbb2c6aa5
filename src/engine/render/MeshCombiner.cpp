/*
 * Merges the meshes of many renderers into one model per material name. GroupByMaterial gathers
 * the instances, Merge joins a group in world space and cuts it into patches, and
 * CombineByMaterial sums up the patches' bounds. The instances only point at their meshes, so the
 * renderers must stay unchanged until the merge is done.
 */
#include "engine/render/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"

namespace {

/// Smaller patches are culled and lit more exactly, but each costs a call to the driver.
constexpr float PATCH_SIZE = 4.0f;

using Group = std::vector<MeshInstance>;

std::vector<Group> GroupByMaterial(std::span<MeshRenderer* const> renderers) {
    std::vector<MeshInstance> instances;
    for (MeshRenderer* renderer : renderers)
        renderer->Collect(instances);
    std::vector<Group> groups;
    for (const MeshInstance& instance : instances) {
        // Materials are matched by name, not by address, so equal names share a group and the
        // first one's settings hold for all of it.
        const auto group = std::ranges::find_if(
            groups, [&](const Group& other) { return other.front().Surface->Name == instance.Surface->Name; });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(instance);
    }
    return groups;
}

Mesh Merge(const Group& group) {
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const MeshInstance& instance : group) {
        vertices += instance.Shape->Vertices.size();
        indices += instance.Shape->Indices.size();
    }
    Mesh merged;
    merged.Vertices.reserve(vertices);
    merged.Indices.reserve(indices);
    for (const MeshInstance& instance : group) {
        merged.Append(*instance.Shape, instance.ToWorld);
        // The merged mesh has no tint per piece, so the tint goes into the vertices just appended.
        // A channel of 200 under a tint of 1.5 would reach 300 and is held at 255.
        if (instance.Tint != Color(1))
            for (Vertex& vertex : std::span(merged.Vertices).last(instance.Shape->Vertices.size()))
                vertex.Color = glm::min(Vec4(vertex.Color) * instance.Tint, 255.0f);
    }
    // A copy, so that the model does not depend on the renderers' material.
    merged.Surface = std::make_shared<Material>(*group.front().Surface);
    merged.SplitIntoPatches(PATCH_SIZE);
    return merged;
}

} // namespace

std::vector<std::shared_ptr<Model>> CombineByMaterial(std::span<MeshRenderer* const> renderers) {
    std::vector<std::shared_ptr<Model>> models;
    for (const Group& group : GroupByMaterial(renderers)) {
        Model& model = *models.emplace_back(std::make_shared<Model>());
        for (const Mesh::Patch& patch : model.Meshes.emplace_back(Merge(group)).Patches)
            model.Bounds.Include(patch.Bounds);
    }
    return models;
}
