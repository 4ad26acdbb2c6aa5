/*
 * Reshapes triangle meshes and derives data from them: tangents, finer triangles, patches for
 * culling, and merged copies under a matrix. The methods of Mesh work in place on Vertices and
 * Indices, which they read in groups of three. Patches holds ranges into Indices, so
 * SplitIntoPatches belongs after Subdivide and Append, which change that list without updating the
 * ranges. Extent supplies the boxes that the patches carry.
 */
#include "engine/assets/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

namespace {

constexpr float TANGENT_SCALE = 127.0f;
// Keeps Unit from dividing by zero: a vector of length 0 comes back as 0 instead of NaN.
constexpr float TINY = 1e-20f;

glm::vec3 Unit(const glm::vec3& vector) {
    return vector * (1.0f / std::sqrt(glm::dot(vector, vector) + TINY));
}

// The w byte becomes 127 or -127, so a reader needs only its sign.
glm::i8vec4 PackTangent(const glm::vec3& direction, bool isPositive) {
    return glm::i8vec4(glm::vec4(Unit(direction), isPositive ? 1.0f : -1.0f) * TANGENT_SCALE);
}

Vertex Midway(const Vertex& a, const Vertex& b) {
    // Widened to int, as a sum of two bytes may not fit into one: 200 and 100 give 300 / 2 = 150.
    const auto mean = [](const glm::u8vec4& x, const glm::u8vec4& y) { return (glm::ivec4(x) + glm::ivec4(y)) / 2; };
    return {.Position = (a.Position + b.Position) * 0.5f,
            .Normal = Unit(a.Normal + b.Normal),
            .Uv = (a.Uv + b.Uv) * 0.5f,
            .Tangent = a.Tangent,
            .Color = mean(a.Color, b.Color),
            .Surface = mean(a.Surface, b.Surface)};
}

/// Seen from within, as a room is, what stands nearer the middle of the floor plan hides what stands further out. The
/// triangles are counted into rings of their distance, which keeps the order within a ring and costs no sorting.
void InnerTrianglesFirst(std::span<std::uint32_t> indices, const std::vector<Vertex>& vertices,
                         const glm::vec2& middle) {
    constexpr std::size_t RINGS = 256;
    constexpr float LEAST_SPREAD = 1e-6f; // Metres: all triangles at one distance share the first ring.
    std::vector<float> distances;
    distances.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 sum =
            vertices[indices[i]].Position + vertices[indices[i + 1]].Position + vertices[indices[i + 2]].Position;
        distances.push_back(glm::distance(glm::vec2(sum.x, sum.z) / 3.0f, middle));
    }
    if (distances.empty())
        return;
    const auto [nearest, furthest] = std::ranges::minmax(distances);
    // Maps the nearest triangle to ring 0 and the furthest to ring 255. With distances from 2 to
    // 12 there are 25.5 rings to a metre, and 7 falls into ring 127.
    const float perRing = static_cast<float>(RINGS - 1) / std::max(furthest - nearest, LEAST_SPREAD);
    const auto ringOf = [&](float distance) { return static_cast<std::size_t>((distance - nearest) * perRing); };
    // Counts are kept one place further on, so that the running sum turns them into the first free
    // position of each ring: counts of 2, 0 and 1 become starts of 0, 2 and 2.
    std::array<std::size_t, RINGS + 1> starts{};
    for (const float distance : distances)
        ++starts[ringOf(distance) + 1];
    for (std::size_t ring = 1; ring <= RINGS; ++ring)
        starts[ring] += starts[ring - 1];
    std::vector<std::uint32_t> sorted(indices.size());
    // Each copy moves its ring's start on by one triangle. Going through the triangles in their
    // old order is what keeps that order within a ring.
    for (std::size_t triangle = 0; triangle < distances.size(); ++triangle)
        std::copy_n(&indices[3 * triangle], 3, &sorted[3 * starts[ringOf(distances[triangle])]++]);
    std::ranges::copy(sorted, indices.begin());
}

} // namespace

float Extent::DistanceTo(const glm::vec3& point) const {
    // The clamp gives the point of the box that lies nearest. For a point inside, that is the
    // point itself, and the distance is 0.
    return glm::distance(point, glm::clamp(point, Min, Max));
}

Extent Extent::Transformed(const glm::mat4& matrix) const {
    // An empty box has a size of minus infinity, which would become NaN when multiplied by a zero
    // in the matrix.
    if (IsEmpty()) {
        return {};
    }
    const glm::vec3 center(matrix * glm::vec4(Center(), 1));
    const glm::vec3 half = Size() * 0.5f;
    // Absolute values let each axis add its full reach whatever its sign, so the new box holds all
    // turned corners. Half sizes 1, 2, 3 under a quarter turn about y become 3, 2, 1.
    const glm::vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

void Mesh::ComputeTangents() {
    std::vector<glm::vec3> alongU(Vertices.size(), glm::vec3(0));
    std::vector<glm::vec3> upward(Vertices.size(), glm::vec3(0));
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vertex& a = Vertices[Indices[i]];
        const Vertex& b = Vertices[Indices[i + 1]];
        const Vertex& c = Vertices[Indices[i + 2]];
        const glm::vec3 ab = b.Position - a.Position;
        const glm::vec3 ac = c.Position - a.Position;
        const glm::vec2 uvB = b.Uv - a.Uv;
        const glm::vec2 uvC = c.Uv - a.Uv;
        // Only the sign of the determinant is used, not its value, so a triangle with a flat uv
        // area divides by nothing and larger triangles weigh more. With ab along x, ac along y,
        // uvB (1, 0) and uvC (0, 1), alongU gains +x and upward gains -y.
        const float side = uvB.x * uvC.y < uvC.x * uvB.y ? -1.0f : 1.0f;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            alongU[Indices[corner]] += (ab * uvC.y - ac * uvB.y) * side;
            upward[Indices[corner]] -= (ac * uvB.x - ab * uvC.x) * side; // v runs down the picture
        }
    }
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        const glm::vec3& normal = Vertices[i].Normal;
        // Removes the part along the normal, so that the tangent lies in the surface even where
        // the sums of several triangles do not.
        const glm::vec3 tangent = alongU[i] - normal * glm::dot(normal, alongU[i]);
        Vertices[i].Tangent = PackTangent(tangent, glm::dot(glm::cross(normal, tangent), upward[i]) >= 0);
    }
}

void Mesh::Subdivide(float longestEdge) {
    using Triangle = std::array<std::uint32_t, 3>;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    std::vector<Triangle> waiting;
    // Pushed from the back, so that the triangles are popped in their original order.
    for (std::size_t i = Indices.size(); i >= 3; i -= 3)
        waiting.push_back({Indices[i - 3], Indices[i - 2], Indices[i - 1]});
    Indices.clear();

    const auto firstEdge = [this](const Triangle& triangle) {
        return glm::distance(Vertices[triangle[0]].Position, Vertices[triangle[1]].Position);
    };
    while (!waiting.empty()) {
        const auto [p, q, r] = waiting.back();
        waiting.pop_back();
        // Turns the triangle until its longest edge is a to b. Rotating the corners, not swapping
        // them, preserves the winding, and so do the two halves pushed below.
        const auto [a, b, c] = std::ranges::max({Triangle{p, q, r}, {q, r, p}, {r, p, q}}, {}, firstEdge);
        // Written as a negation so that a NaN length counts as short enough; otherwise such a
        // triangle would be split for ever.
        if (!(firstEdge({a, b, c}) > longestEdge)) {
            Indices.insert(Indices.end(), {p, q, r});
            continue;
        }
        // The key ignores the edge's direction, because two neighbours run along it in opposite
        // ways. Whichever comes second finds the vertex already made. Vertices.size() is the index
        // that the new vertex is about to get.
        const auto [middle, isNew] = midpoints.try_emplace(std::minmax(a, b), Vertices.size());
        if (isNew)
            Vertices.push_back(Midway(Vertices[a], Vertices[b]));
        waiting.push_back({a, middle->second, c});
        waiting.push_back({middle->second, b, c});
    }
}

void Mesh::SplitIntoPatches(float squareSize) {
    struct Square {
        glm::ivec2 Place;
        std::vector<std::uint32_t> Indices;
        Extent Bounds;
    };
    std::vector<Square> squares;
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        Extent triangle;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            triangle.Include(Vertices[Indices[corner]].Position);
        }
        const glm::vec3 center = triangle.Center() / squareSize;
        // Rounding centres the squares on multiples of squareSize: at a size of 10, a centre at x
        // = 14 falls into square 1 and one at 16 into square 2. The triangle goes there whole, so
        // Bounds may reach beyond the square.
        const glm::ivec2 place(std::lround(center.x), std::lround(center.z));
        auto square = std::ranges::find(squares, place, &Square::Place);
        if (square == squares.end()) {
            square = squares.insert(square, {place, {}, {}});
        }
        square->Indices.insert(square->Indices.end(), &Indices[i], &Indices[i] + 3);
        square->Bounds.Include(triangle);
    }
    // Each patch gets an unbroken run of vertices of its own: a driver that shades the vertices of a draw by their
    // range of indices then shades only the patch's own, each once.
    std::vector<Vertex> vertices;
    std::vector<SkinWeights> skin;
    vertices.reserve(Vertices.size());
    Indices.clear();
    Patches.clear();
    constexpr std::uint32_t UNUSED = UINT32_MAX;
    // Old index to new index, for the current square alone. A vertex used by two squares is
    // therefore copied into both runs, and one that no triangle uses is dropped.
    std::vector<std::uint32_t> renamed(Vertices.size(), UNUSED);
    for (const Square& square : squares) {
        Patches.push_back({static_cast<std::uint32_t>(Indices.size()),
                           static_cast<std::uint32_t>(square.Indices.size()), square.Bounds});
        for (const std::uint32_t index : square.Indices) {
            if (renamed[index] == UNUSED) {
                renamed[index] = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(Vertices[index]);
                if (!Skin.empty())
                    skin.push_back(Skin[index]);
            }
            Indices.push_back(renamed[index]);
        }
        // Clears only the entries this square has touched, which is cheaper than refilling the
        // whole table for each square.
        for (const std::uint32_t index : square.Indices)
            renamed[index] = UNUSED;
    }
    Vertices = std::move(vertices);
    if (!Skin.empty())
        Skin = std::move(skin);

    // The middle is that of the whole mesh, not of each patch. Sorting stays inside a patch's own
    // range, so its FirstIndex and IndexCount remain valid.
    Extent whole;
    for (const Vertex& vertex : Vertices)
        whole.Include(vertex.Position);
    for (const Patch& patch : Patches)
        InnerTrianglesFirst(std::span(Indices).subspan(patch.FirstIndex, patch.IndexCount), Vertices,
                            {whole.Center().x, whole.Center().z});
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
    const glm::mat3 linear(matrix);
    // Normals need the inverse transpose to stay upright under uneven scaling: where positions
    // stretch by 2 along x, normals shrink by 2 there.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool isMirrored = glm::determinant(linear) < 0;
    // Taken before any vertex is added, as the other mesh's indices count from 0 and have to be
    // moved past the ones already here.
    const auto base = static_cast<std::uint32_t>(Vertices.size());
    for (Vertex vertex : other.Vertices) {
        vertex.Position = linear * vertex.Position + glm::vec3(matrix[3]);
        vertex.Normal = Unit(forNormals * vertex.Normal);
        vertex.Tangent = PackTangent(linear * glm::vec3(vertex.Tangent), (vertex.Tangent.w > 0) != isMirrored);
        Vertices.push_back(vertex);
    }
    // A mirroring matrix turns triangles inside out, so corners are then taken as 0, 2, 1 instead
    // of 0, 1, 2. The tangent's sign above flips for the same reason.
    const std::size_t second = isMirrored ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        Indices.push_back(base + other.Indices[i]);
        Indices.push_back(base + other.Indices[i + second]);
        Indices.push_back(base + other.Indices[i + 3 - second]);
    }
}
