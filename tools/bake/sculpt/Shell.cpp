/*
 * Meshes every field, skins the points, joins them into one mesh and simplifies that as a whole,
 * so that the pieces share one budget of triangles. Triangles hidden inside other pieces go next,
 * and then the vertices that nothing uses. Shell::Fields runs parallel to the vertices, so a step
 * that adds, drops or reorders vertices must do the same to both. Its pointers lead into the
 * caller's list of fields, which must neither move nor die before the shell.
 */
#include "bake/sculpt/Shell.h"

#include "bake/sculpt/Mesher.h"
#include "bake/sculpt/Noise.h"
#include "bake/sculpt/Skinning.h"

#include <glm/glm.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <array>

namespace bake::sculpt {
namespace {

constexpr float BURIED_DEPTH = 0.004f;
constexpr float JOINT_KINK = 0.07f;
/// How much worse than the best order for the vertex cache the triangles may fall, to be drawn outer ones first: a
/// body's near side then hides its far side before the far side is shaded.
constexpr float OVERDRAW_ALLOWANCE = 1.05f;

/// Where the simplifier sees a vertex: detailed pieces are larger, and joints are kinked so that they keep their rings.
glm::vec3 Exaggerated(const Vertex& vertex, float detail) {
    // Each bone has its own fixed offset, mixed by the weights. Vertices that follow one bone
    // alone shift together and keep their shape, while those between two bones bend, which makes
    // the simplifier pay for removing them.
    glm::vec3 kink(0);
    for (int slot = 0; slot < vertex.Weights.length(); ++slot) {
        const int bone = vertex.Joints[slot];
        kink += vertex.Weights[slot] * glm::vec3(Chance({bone, 1, 0}), Chance({bone, 2, 0}), Chance({bone, 3, 0}));
    }
    return vertex.Position * detail + kink * JOINT_KINK;
}

/// Whether a point lies inside another piece that moves with the same bone, and so can never show.
bool IsBuried(const Vertex& vertex, const Field& cover, const std::vector<Bone>& bones) {
    if (cover.Distance(vertex.Position) > -BURIED_DEPTH) {
        return false;
    }
    // The copy is skinned as if it belonged to the cover. Its first joint is the nearest bone, and
    // if that differs from the vertex's own, a movement could bring the vertex into the open.
    Vertex covering = vertex;
    Skin(covering, cover, bones);
    return covering.Joints[0] == vertex.Joints[0];
}

void DropBuried(Shell& shell, const std::vector<Field>& fields, const std::vector<Bone>& bones) {
    const Primitive& mesh = shell.Mesh;
    std::vector<std::uint32_t> kept;
    for (auto first = mesh.Indices.begin(); first != mesh.Indices.end(); first += 3) {
        // The fourth probe stands at the middle, because a triangle can have all its corners
        // covered and still show between them. It borrows the joints of the first corner.
        std::array probes{mesh.Vertices[first[0]], mesh.Vertices[first[1]], mesh.Vertices[first[2]],
                          mesh.Vertices[*first]};
        probes[3].Position = (probes[0].Position + probes[1].Position + probes[2].Position) / 3.0f;
        const auto hides = [&](const Field& cover) {
            // One and the same cover has to hide all four probes. The triangle's own field is left
            // out, as a piece does not cover itself.
            return &cover != shell.Fields[*first] &&
                   std::ranges::all_of(probes, [&](const Vertex& probe) { return IsBuried(probe, cover, bones); });
        };
        // Triangles that have shrunk to a line or a point are dropped too.
        const bool hasArea = glm::length(shell.AreaNormal((first - mesh.Indices.begin()) / 3)) > 1e-9f;
        if (hasArea && std::ranges::none_of(fields, hides)) {
            kept.insert(kept.end(), first, first + 3);
        }
    }
    shell.Mesh.Indices = kept;
}

void DropUnusedVertices(Shell& shell) {
    std::vector<std::uint32_t>& indices = shell.Mesh.Indices;
    // The overdraw step expects triangles already ordered for the vertex cache, so this comes
    // first.
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), shell.Mesh.Vertices.size());
    meshopt_optimizeOverdraw(indices.data(), indices.data(), indices.size(), &shell.Mesh.Vertices[0].Position.x,
                             shell.Mesh.Vertices.size(), sizeof(Vertex), OVERDRAW_ALLOWANCE);
    // New numbers follow the order of first use, and -1 marks a vertex not met yet. The indices 7,
    // 2, 7 become 0, 1, 0.
    std::vector<int> renamed(shell.Mesh.Vertices.size(), -1);
    Shell used;
    for (const std::uint32_t index : indices) {
        if (renamed[index] < 0) {
            renamed[index] = static_cast<int>(used.Fields.size());
            used.Mesh.Vertices.push_back(shell.Mesh.Vertices[index]);
            used.Fields.push_back(shell.Fields[index]);
        }
        used.Mesh.Indices.push_back(renamed[index]);
    }
    // Only vertices, indices and fields are carried over. Anything else set on the mesh before
    // this point would fall back to its default.
    shell = std::move(used);
}

} // namespace

glm::vec3 Shell::AreaNormal(std::size_t triangle) const {
    const auto corner = [&](int which) { return Mesh.Vertices[Mesh.Indices[3 * triangle + which]].Position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

Shell BuildShell(const std::vector<Field>& fields, const std::vector<Bone>& bones, int triangles) {
    std::vector<Surface> surfaces;
    std::size_t points = 0;
    for (const Field& field : fields)
        points += surfaces.emplace_back(MeshField(field)).Points.size();

    Shell shell;
    shell.Mesh.Vertices.reserve(points);
    std::vector<glm::vec3> exaggerated;
    for (std::size_t piece = 0; piece < fields.size(); ++piece) {
        // Indices come before this piece's points, while the size still counts the earlier pieces'
        // points only. After 100 of them, index 5 becomes 105.
        for (const std::uint32_t index : surfaces[piece].Indices)
            shell.Mesh.Indices.push_back(index + static_cast<std::uint32_t>(exaggerated.size()));
        for (const glm::vec3& point : surfaces[piece].Points) {
            Vertex& vertex = shell.Mesh.Vertices.emplace_back(Vertex{.Position = point});
            Skin(vertex, fields[piece], bones);
            exaggerated.push_back(Exaggerated(vertex, fields[piece].Source().Detail));
        }
        // Resizing fills just the new places, so earlier pieces keep their own field.
        shell.Fields.resize(exaggerated.size(), &fields[piece]);
    }
    if (exaggerated.empty()) {
        return shell;
    }

    std::vector<std::uint32_t>& indices = shell.Mesh.Indices;
    const auto wanted = static_cast<std::size_t>(triangles) * 3;
    // The simplifier judges the exaggerated positions, but its indices serve the real vertices,
    // since both lists have the same order. An error limit of 1 is as large as the mesh itself, so
    // the wanted count is what normally stops it.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &exaggerated[0].x,
                                    exaggerated.size(), sizeof(glm::vec3), std::min(wanted, indices.size()), 1.0f, 0,
                                    nullptr));
    DropBuried(shell, fields, bones);
    DropUnusedVertices(shell);
    return shell;
}

} // namespace bake::sculpt
