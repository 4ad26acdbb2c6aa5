/*
 * Bakes a shell's surface detail into two pictures by way of a canvas of texels. Triangles are
 * rasterised in picture space, and a `Painter` gives the look and normal of each texel they cover.
 * The grain's height is then pressed into the normals, and the charts are grown outwards before
 * the canvas becomes images. The steps share the canvas, where `Metres` doubles as the mark of a
 * painted texel, so their order matters.
 */
#include "bake/sculpt/Hide.h"

#include "bake/sculpt/Raster.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <utility>

namespace bake::sculpt {
namespace {

constexpr float BLEED = 0.8f; // Texels painted beyond a chart's rim.
constexpr int SPREAD_PASSES = 6;
constexpr glm::ivec2 SIDES[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Texel {
    Coat Look;
    glm::vec3 Normal{0, 0, 1}; // In tangent space.
    float Metres = 0;          // Its width on the model; 0 while it is bare.
};

using Canvas = Grid<Texel>;

/// The texel at a place, or the nearest one at the canvas's edge.
Texel& Near(Canvas& canvas, glm::ivec2 place) {
    return canvas.At(std::clamp(place.x, 0, canvas.Width - 1), std::clamp(place.y, 0, canvas.Height - 1));
}

/// For each vertex, the ways on the model in which the picture's right and top lie.
std::vector<std::array<glm::vec3, 2>> TangentsOf(const Primitive& mesh) {
    std::vector<std::array<glm::vec3, 2>> tangents(mesh.Vertices.size(), {glm::vec3(0), glm::vec3(0)});
    for (auto first = mesh.Indices.begin(); first != mesh.Indices.end(); first += 3) {
        const Vertex &a = mesh.Vertices[first[0]], &b = mesh.Vertices[first[1]], &c = mesh.Vertices[first[2]];
        const glm::vec2 uvB = b.Uv - a.Uv, uvC = c.Uv - a.Uv;
        const glm::vec3 toB = b.Position - a.Position, toC = c.Position - a.Position;
        // The sign keeps the first sum pointing towards growing u in mirrored charts too. The
        // second points towards falling v: with uvB = (1, 0) and uvC = (0, 1) the sums gain toB
        // and -toC.
        const float side = uvB.x * uvC.y - uvB.y * uvC.x < 0 ? -1.0f : 1.0f;
        for (int corner = 0; corner < 3; ++corner) {
            tangents[first[corner]][0] += (toB * uvC.y - toC * uvB.y) * side;
            tangents[first[corner]][1] += (toB * uvC.x - toC * uvB.x) * side;
        }
    }
    return tangents;
}

void PaintTriangles(Canvas& canvas, const Shell& shell, Painter& painter, glm::ivec2 size, float margin) {
    const Primitive& mesh = shell.Mesh;
    const auto tangents = TangentsOf(mesh);
    for (std::size_t triangle = 0; triangle < mesh.Indices.size() / 3; ++triangle) {
        const std::uint32_t* corners = &mesh.Indices[3 * triangle];
        glm::mat3 positions, normals, rights;
        std::array<glm::vec2, 3> uvs;
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.Vertices[corners[corner]];
            positions[corner] = vertex.Position;
            normals[corner] = vertex.Normal;
            const glm::vec3 right = tangents[corners[corner]][0];
            // Taking out the part along the normal leaves a tangent square to it.
            rights[corner] = glm::normalize(right - vertex.Normal * glm::dot(right, vertex.Normal));
            uvs[corner] = vertex.Uv * glm::vec2(size);
        }
        const float texels = glm::length(glm::cross(glm::vec3(uvs[1] - uvs[0], 0), glm::vec3(uvs[2] - uvs[0], 0)));
        // The root of the model's area over the picture's is a texel's width: 0.0002 over 200
        // gives 0.001.
        const float metres = std::sqrt(glm::length(shell.AreaNormal(triangle)) / texels);
        // -1 where the chart is mirrored, so that green still points to the picture's top there.
        const float side = glm::sign(glm::dot(glm::cross(normals[0], rights[0]), tangents[corners[0]][1]));

        Rasterise(uvs, size, margin, [&](glm::ivec2 place, glm::vec3 shares) {
            // Whoever paints a texel first keeps it.
            if (Near(canvas, place).Metres > 0) {
                return;
            }
            // In the margin a share can be negative; clamping and rescaling bring the point back
            // onto the triangle. (-0.2, 0.6, 0.6) becomes (0, 0.5, 0.5).
            shares = glm::max(shares, 0.0f);
            shares /= shares.x + shares.y + shares.z;
            const glm::vec3 normal = glm::normalize(normals * shares);
            const glm::vec3 top = glm::normalize(glm::cross(normal, rights * shares));
            const Painter::Spot spot = painter.Look(*shell.Fields[*corners], positions * shares, normal, metres);
            // A vector times a matrix gives its dot products with the columns, which turns the
            // normal from model into tangent space.
            Near(canvas, place) = {spot.Look, spot.Normal * glm::mat3(glm::cross(top, normal), top * side, normal),
                                   metres};
        });
    }
}

/// Tilts the normals by the slope of the paints' grain.
void Emboss(Canvas& canvas) {
    canvas.ForEach([&](int x, int y, Texel& texel) {
        const glm::ivec2 place(x, y);
        if (texel.Metres == 0) {
            return;
        }
        glm::vec2 rise(0);
        for (const glm::ivec2& side : SIDES) {
            const Texel& neighbour = Near(canvas, place + side);
            // A bare neighbour counts as level with this texel, so that a chart's rim does not
            // look like a cliff.
            rise += glm::vec2(side) * (neighbour.Metres > 0 ? neighbour : texel).Look.Height;
        }
        // The canvas's y grows downwards while green points up, hence the unlike signs. If the
        // right neighbour is 0.002 higher than the left at 0.001 metres a texel, the slope is 1
        // and an upright normal tilts 45 degrees to the left.
        texel.Normal = glm::normalize(texel.Normal + glm::vec3(-rise.x, rise.y, 0) / (2 * texel.Metres));
    });
}

/// Grows the charts into the bare texels around them, so that smaller copies of the picture show no seams.
void Spread(Canvas& canvas) {
    std::vector<glm::ivec2> rim;
    const auto growFrom = [&](glm::ivec2 place, std::vector<glm::ivec2>& grown) {
        for (const glm::ivec2& side : SIDES) {
            // Past the canvas's edge `Near` gives back the painted texel itself, so no place
            // outside joins the list.
            if (Texel& neighbour = Near(canvas, place + side); neighbour.Metres == 0) {
                neighbour = Near(canvas, place);
                grown.push_back(place + side);
            }
        }
    };
    canvas.ForEach([&](int x, int y, const Texel& texel) {
        if (texel.Metres > 0)
            rim.emplace_back(x, y);
    });
    for (int pass = 0; pass < SPREAD_PASSES; ++pass) {
        // The old rim is moved out first, because `growFrom` fills `rim` with the next ring during
        // this loop.
        for (const glm::ivec2& place : std::exchange(rim, {}))
            growFrom(place, rim);
    }
}

} // namespace

Hide PaintHide(const Shell& shell, Painter& painter, glm::ivec2 size) {
    Canvas canvas(size.x, size.y, {});
    PaintTriangles(canvas, shell, painter, size, 0);
    // The rims come second, so that they fill only texels that no triangle covered in the first
    // pass.
    PaintTriangles(canvas, shell, painter, size, BLEED);
    Emboss(canvas);
    Spread(canvas);

    Hide hide{Image(size.x, size.y), Image(size.x, size.y)};
    canvas.ForEach([&](int x, int y, const Texel& texel) {
        hide.Colors.At(x, y) = {glm::convertLinearToSRGB(texel.Look.Color), texel.Look.Gloss};
        hide.Normals.At(x, y) = {texel.Normal * 0.5f + 0.5f, texel.Look.Glow / Hide::FULL_GLOW};
    });
    return hide;
}

} // namespace bake::sculpt
