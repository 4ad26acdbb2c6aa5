#include "engine/assets/Model.h"

#include "engine/assets/Asset.h"
#include "engine/assets/GltfReader.h"
#include "engine/assets/Material.h"

namespace {

/// The grain repeats about three times along a small thing, and every metre or so on a large one.
constexpr float GRAINS_PER_MODEL = 3.0f;
constexpr Vec2 GRAINS_PER_METRE{1.0f, 5.0f};

/// Light is summed at the vertices, so they must not lie far apart; but a distant mountain needs no more than a room.
constexpr float LONGEST_LIT_EDGE = 2.0f;
constexpr float MOST_EDGES_ACROSS = 24;

float Span(const Mesh& mesh) {
    Extent bounds;
    for (const Vertex& vertex : mesh.Vertices)
        bounds.Include(vertex.Position);
    return glm::length(bounds.Size());
}

/// Lays the grain on at a slant, so that no face along the axes sees it edge on.
void MapGrain(Mesh& mesh, const Extent& bounds) {
    constexpr Vec3 U{0.8f, 0.15f, 0.7f};
    constexpr Vec3 V{-0.35f, 0.9f, 0.45f};
    const float scale =
        glm::clamp(GRAINS_PER_MODEL / glm::length(bounds.Size()), GRAINS_PER_METRE.x, GRAINS_PER_METRE.y);
    for (Vertex& vertex : mesh.Vertices)
        vertex.Uv = Vec2(glm::dot(vertex.Position, U), glm::dot(vertex.Position, V)) * scale;
}

void Measure(Model& model) {
    for (Mesh& mesh : model.Meshes) {
        Mesh::Patch whole{.IndexCount = static_cast<std::uint32_t>(mesh.Indices.size())};
        for (const Vertex& vertex : mesh.Vertices)
            whole.Bounds.Include(vertex.Position);
        for (std::size_t i = 0; i < mesh.Skin.size(); ++i)
            model.Bones[mesh.Skin[i].Bones[0]].Flesh.Include(mesh.Vertices[i].Position);
        mesh.Patches = {whole};
        model.Bounds.Include(whole.Bounds);
    }
}

} // namespace

std::shared_ptr<Model> Model::Load(const std::string& path) {
    GltfContents contents = ReadGltf(Assets::Read(path), path);
    auto model = std::make_shared<Model>(std::move(contents.Shapes));
    for (std::size_t i = 0; i < model->Meshes.size(); ++i) {
        Mesh& mesh = model->Meshes[i];
        const std::string& material = contents.MaterialNames[i];
        mesh.Surface = material.empty() ? Material::Plain() : Asset<Material>(material).Shared();
        if (mesh.Surface->IsLit() && mesh.Skin.empty())
            mesh.Subdivide(std::max(LONGEST_LIT_EDGE, Span(mesh) / MOST_EDGES_ACROSS));
    }
    Measure(*model);
    for (Mesh& mesh : model->Meshes) {
        if (mesh.Surface == Material::Plain())
            MapGrain(mesh, model->Bounds);
        mesh.ComputeTangents();
    }
    return model;
}

int Model::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(Bones, name, &Bone::Name);
    return bone == Bones.end() ? NO_BONE : static_cast<int>(bone - Bones.begin());
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(Clips, name, &AnimationClip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

std::vector<BonePose> Model::RestPose() const {
    std::vector<BonePose> pose;
    for (const Bone& bone : Bones)
        pose.push_back(bone.Rest);
    return pose;
}
