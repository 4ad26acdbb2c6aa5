/*
 * Renders a model to an image on the CPU. Photograph moves a copy of the model into camera space,
 * lists its triangles, and lets Draw keep the nearest one at each pixel of an enlarged grid.
 * SurfaceAt then gathers what Lit needs, with shadows from a ShadowMap, and the result is shrunk
 * before the halo is added. Fragments point to triangles, and triangles to vertices and materials,
 * so none of these may move until shading is done.
 */
#include "bake/picture/Studio.h"

#include "bake/picture/Lighting.h"
#include "bake/picture/Rasterizer.h"

namespace bake::picture {

namespace {

constexpr int SUPERSAMPLING = 2;
constexpr float NEAR_PLANE = 0.02f;
constexpr float FAR_AWAY = 1e9f;
constexpr float CUTOUT_ALPHA = 0.4f;
constexpr float CREASE_WIDTH = 0.02f; // Of the picture's height.
constexpr float CREASE_DEPTH = 0.06f;
constexpr float CREASE_DARKNESS = 0.65f;
constexpr float DEPTH_LIFT = 10;     // Makes every depth of a parallel view positive.
constexpr float HALO_WIDTH = 0.018f; // Of the picture's height.
constexpr float HALO_STRENGTH = 1.1f;

struct Triangle {
    std::array<const Vertex*, 3> Corners;
    const Material* Look;

    // Mixes one field of the three corners. The weights must sum to 1 and belong to the surface,
    // not the screen, which differ in a perspective view.
    template <class T>
    T Blend(T Vertex::*field, Vec3 weights) const {
        return Corners[0]->*field * weights.x + Corners[1]->*field * weights.y + Corners[2]->*field * weights.z;
    }
    Vec3 Edge(int to) const { return Corners[to]->Position - Corners[0]->Position; }
    Color Texel(Vec3 weights) const {
        return SampleMap(Look->ColorMap, Blend(&Vertex::Uv, weights) * Look->Tiling, Color(1));
    }
};

/// The nearest triangle at a pixel.
struct Fragment {
    // Null where nothing was drawn, which marks the clear ground.
    const Triangle* Face = nullptr;
    Vec3 Weights{0};
    float Depth = FAR_AWAY;
};

/// The depths that the key light sees.
class ShadowMap {
public:
    // The model fills 0.95 of the map, which leaves a border of 0.025 of its size on the tighter
    // sides: 12.8 texels of 512.
    ShadowMap(const Model& model, const std::vector<Triangle>& triangles, int size)
        : _toLight(FittedView({&model, 1}, glm::inverse(LookRotation(-TO_KEY_LIGHT)), 0.95f)),
          _depths(size, size, FAR_AWAY) {
        for (const Triangle& triangle : triangles) {
            const Vec3 a = Project(triangle.Corners[0]->Position);
            const Vec3 b = Project(triangle.Corners[1]->Position);
            const Vec3 c = Project(triangle.Corners[2]->Position);
            Rasterize({a, b, c}, glm::ivec2(size), [&](int x, int y, Vec3 weights) {
                // The light's view is parallel, so depth is linear across the map and the screen
                // weights serve as they are.
                _depths.At(x, y) = std::min(_depths.At(x, y), glm::dot(weights, Vec3(a.z, b.z, c.z)));
            });
        }
    }

    // Averages nine depth tests around the point, which softens the shadow's edge: 6 passes of 9
    // give 0.67.
    float LitShare(Vec3 position, Vec3 normal) const {
        constexpr float LIFT = 3; // Texels off the surface, so that it does not shade itself.
        // The matrix also scales, so the turned normal is brought back to unit length before it is
        // measured in texels.
        const Vec3 point = Project(position) + glm::normalize(Mat3(_toLight) * normal) * LIFT;
        float lit = 0;
        for (int tap = 0; tap < 9; ++tap) {
            const glm::ivec2 texel =
                glm::clamp(glm::ivec2(point) + glm::ivec2(tap % 3, tap / 3) - 1, 0, _depths.Width - 1);
            // Depths are in texels like x and y, so this allows one texel of error. A texel that
            // no triangle covers holds FAR_AWAY and counts as lit.
            lit += point.z - 1 <= _depths.At(texel.x, texel.y) ? 1.0f : 0.0f;
        }
        return lit / 9;
    }

private:
    // Maps -1 to 1 onto 0 to the map's width, on z as well as on x and y.
    Vec3 Project(Vec3 position) const {
        return (Vec3(_toLight * Vec4(position, 1)) + 1.0f) * (0.5f * static_cast<float>(_depths.Width));
    }

    Mat4 _toLight;
    Mask _depths;
};

// The triangles point into the model's vertices, so the model must outlive them unchanged. Indices
// left over after the last full three are skipped.
std::vector<Triangle> TrianglesOf(const Model& model, Materials& materials) {
    std::vector<Triangle> triangles;
    for (const Primitive& primitive : model.Primitives) {
        const Material& material = materials[primitive.Material];
        const auto corner = [&](std::size_t index) { return &primitive.Vertices[primitive.Indices[index]]; };
        for (std::size_t first = 0; first + 2 < primitive.Indices.size(); first += 3)
            triangles.push_back({{corner(first), corner(first + 1), corner(first + 2)}, &material});
    }
    return triangles;
}

/// Back faces are left out, as in the game, so that a hole in a model shows here too.
void Draw(const Triangle& triangle, float fieldOfView, Grid<Fragment>& fragments) {
    const bool isParallel = fieldOfView == 0;
    // The camera sits at the origin, so in perspective a corner's position is also the line of
    // sight to it. In a parallel view all lines of sight are the same.
    const Vec3 sight = isParallel ? Axis::FORWARD : triangle.Corners[0]->Position;
    // See-through materials are drawn from both sides. For others a triangle seen exactly edge on
    // is left out too.
    if (!triangle.Look->IsSeeThrough && glm::dot(glm::cross(triangle.Edge(1), triangle.Edge(2)), sight) >= 0)
        return;

    const glm::ivec2 size(fragments.Width, fragments.Height);
    std::array<Vec2, 3> corners;
    Vec3 depths, zooms;
    for (int index = 0; index < 3; ++index) {
        const Vec3 position = triangle.Corners[index]->Position;
        // There is no clipping: one corner too near drops the whole triangle, which keeps the
        // division by z below away from zero and from points behind the camera.
        if (!isParallel && position.z < NEAR_PLANE)
            return;
        depths[index] = position.z;
        zooms[index] = isParallel ? 1 : 1 / (position.z * std::tan(glm::radians(fieldOfView) / 2));
        // Both axes scale by the height, so a wider picture shows more at the sides. With a height
        // of 512 and a zoom of 0.5, y = 1 lands on row 128. Rows count downwards, hence the minus.
        corners[index] =
            (Vec2(size) + Vec2(position.x, -position.y) * zooms[index] * static_cast<float>(size.y)) / 2.0f;
    }
    Rasterize(corners, size, [&](int x, int y, Vec3 onScreen) {
        // Equal steps on the screen are not equal steps on a slanted surface, so the weights are
        // corrected by nearness. Halfway between corners at z 1 and 3 the weights become 0.75 and
        // 0.25, and the depth 1.5. In a parallel view the zooms are 1 and change nothing.
        const Vec3 weights = onScreen * zooms / glm::dot(onScreen, zooms);
        const float depth = glm::dot(weights, depths);
        // The depth test comes first, so a texel is read only where the triangle would win. A
        // texel that is too clear leaves what lies behind in place, and at equal depth the earlier
        // triangle stays.
        if (depth < fragments.At(x, y).Depth &&
            (!triangle.Look->IsSeeThrough || triangle.Texel(weights).a > CUTOUT_ALPHA))
            fragments.At(x, y) = {&triangle, weights, depth};
    });
}

// Finds the directions on the surface in which the texture's u and v grow, and tilts the normal
// along them.
Vec3 Bumped(const Triangle& triangle, Vec3 normal, Vec3 mapped) {
    const Vec2 first = triangle.Corners[1]->Uv - triangle.Corners[0]->Uv;
    const Vec2 second = triangle.Corners[2]->Uv - triangle.Corners[0]->Uv;
    // Mirrored texture coordinates would turn both directions round, and this sign turns them
    // back.
    const float side = first.x * second.y < first.y * second.x ? -1.0f : 1.0f;
    const auto flattened = [&](Vec3 along) {
        along -= normal * glm::dot(along, normal);
        // The floor on the length avoids a division by zero on a triangle whose corners share one
        // texture coordinate.
        return along * (side / std::max(glm::length(along), 1e-20f));
    };
    const Vec3 right = flattened(triangle.Edge(1) * second.y - triangle.Edge(2) * first.y);
    const Vec3 down = flattened(triangle.Edge(2) * first.x - triangle.Edge(1) * second.x);
    // Spreads 0 to 1 over -1 to 1: (0.5, 0.5, 1) becomes (0, 0, 1), which leaves the normal as it
    // was.
    const Vec3 tilt = mapped * 2.0f - 1.0f;
    return Normalized(normal * tilt.z + (right * tilt.x - down * tilt.y) * triangle.Look->Bump);
}

// Gloss, glow and metal of the vertices add to those of the material, and Lit limits gloss and
// metal to 1. Without a map the texel is 1, so the material's values apply in full.
SurfacePoint SurfaceAt(const Fragment& fragment, const ShadowMap& shadows) {
    const Triangle& triangle = *fragment.Face;
    const Material& material = *triangle.Look;
    const Vec3 weights = fragment.Weights;
    // Rasterize lets weights fall a hair below zero at an edge, which could take a dark colour
    // below black.
    const Vec4 color = glm::max(triangle.Blend(&Vertex::Color, weights), 0.0f);
    const Vec4 surface = triangle.Blend(&Vertex::Surface, weights);
    const Vec3 normal = Normalized(triangle.Blend(&Vertex::Normal, weights));
    const Color texel = triangle.Texel(weights);
    const Color bump = SampleMap(material.NormalMap, triangle.Blend(&Vertex::Uv, weights) * material.Tiling, Color(1));
    return {.Normal = material.NormalMap.Values.empty() ? normal : Bumped(triangle, normal, bump),
            .Albedo = Vec3(color) * Linear(texel * material.Tint),
            .Gloss = surface.x + material.Gloss * texel.a,
            .Glow = std::max(0.0f, surface.y) + material.Glow * bump.a + (material.IsUnlit ? 1.0f : 0.0f),
            .Metal = surface.z + material.Metal,
            .Openness = color.a,
            .KeyShare = shadows.LitShare(triangle.Blend(&Vertex::Position, weights), normal)};
}

/// For each pixel, from 0 to 1, how little it is sunk behind those around it.
Mask OpennessOf(Grid<Fragment>& fragments) {
    Mask depths(fragments.Width, fragments.Height);
    Mask covered = depths;
    fragments.ForEach([&](int x, int y, const Fragment& fragment) {
        covered.At(x, y) = fragment.Face ? 1 : 0;
        // Zero stands for empty ground, so a covered pixel must have a depth above it.
        depths.At(x, y) = fragment.Face ? fragment.Depth + DEPTH_LIFT : 0;
    });
    const float reach = CREASE_WIDTH * static_cast<float>(fragments.Height);
    const Mask around = Blurred(depths, reach);
    covered = Blurred(std::move(covered), reach);
    depths.ForEach([&](int x, int y, float& value) {
        // Dividing by the blurred cover averages over covered pixels alone. If half the
        // surroundings are at depth 10 and half are empty, 5 / 0.5 gives 10 again. Empty pixels
        // are skipped before the division.
        const float sunk = value > 0 ? value - around.At(x, y) / covered.At(x, y) : 0;
        // A pixel sunk by 0.03 is halfway to the full depth and keeps 1 - 0.65 * 0.5 = 0.675. From
        // 0.06 on it keeps 0.35.
        value = 1 - CREASE_DARKNESS * glm::smoothstep(0.0f, CREASE_DEPTH, sunk);
    });
    return depths;
}

void AddHalo(Image& picture, const Image& glow) {
    std::array<Mask, 3> spread;
    for (int channel = 0; channel < 3; ++channel) {
        Mask mask(glow.Width, glow.Height);
        // Colour is weighted by glow before the blur, so that surfaces without glow do not tint
        // the halo.
        mask.ForEach([&](int x, int y, float& value) { value = glow.At(x, y)[channel] * glow.At(x, y).a; });
        spread[channel] = Blurred(std::move(mask), HALO_WIDTH * static_cast<float>(glow.Height));
    }
    picture.ForEach([&](int x, int y, Color& pixel) {
        const Vec3 light =
            glm::min(Vec3(spread[0].At(x, y), spread[1].At(x, y), spread[2].At(x, y)) * HALO_STRENGTH, 1.0f);
        const float strength = std::max({light.r, light.g, light.b});
        // Splits light into a full colour and an opacity: (0.5, 0.25, 0) becomes (1, 0.5, 0) at
        // 0.5. The picture goes over the halo, so an opaque pixel shows only its own slight
        // brightening. The threshold keeps the division away from zero.
        if (strength > 1e-3f)
            pixel = Over(Color(1.0f - (1.0f - Vec3(pixel)) * (1.0f - light * 0.4f), pixel.a),
                         Color(light / strength, strength));
    });
}

} // namespace

// With both angles 0 this is a half turn, which brings the model's +z side to face the camera.
Quat TurnToSee(float yaw, float pitch) {
    return glm::inverse(FromEuler({pitch, 180 + yaw, 0}));
}

Mat4 FittedView(std::span<const Model> models, const Quat& turn, float share) {
    Bounds bounds;
    for (const Model& model : models) {
        for (const Primitive& primitive : model.Primitives) {
            for (const Vertex& vertex : primitive.Vertices)
                bounds.Include(turn * vertex.Position);
        }
    }
    // Only width and height are fitted, not depth. A larger side of 4 at a share of 0.95 gives a
    // scale of 0.475, so it spans -0.95 to 0.95. The bounds are those of the turned model, so the
    // shift to the centre needs no turn.
    const float scale = 2 * share / std::max({bounds.Size().x, bounds.Size().y, 1e-6f});
    return Compose(-bounds.Center() * scale, turn, Vec3(scale));
}

Image Photograph(const Model& model, const Shot& shot, Materials& materials) {
    // Transform changes vertices in place, so it works on a copy and leaves the caller's model
    // alone.
    Model seen{.Primitives = model.Primitives};
    for (Primitive& primitive : seen.Primitives)
        primitive.Transform(shot.View);
    const std::vector<Triangle> triangles = TrianglesOf(seen, materials);
    const glm::ivec2 size = shot.Size * SUPERSAMPLING;
    const ShadowMap shadows(seen, triangles, size.y);

    Grid<Fragment> fragments(size.x, size.y, Fragment());
    for (const Triangle& triangle : triangles)
        Draw(triangle, shot.FieldOfView, fragments);

    // Creases compare neighbouring depths, so this needs the finished grid, after the last Draw.
    const Mask openness = shot.ShadesCreases ? OpennessOf(fragments) : Mask(size.x, size.y, 1);
    Image picture(size.x, size.y);
    Image glow(size.x, size.y);
    fragments.ForEach([&](int x, int y, const Fragment& fragment) {
        if (!fragment.Face)
            return;
        SurfacePoint point = SurfaceAt(fragment, shadows);
        point.Openness *= openness.At(x, y);
        // Even a parallel view is lit as if from close by, or every flat face would mirror one colour.
        const Vec2 place = Vec2(x, y) / Vec2(size) - 0.5f;
        point.Sight = glm::normalize(Vec3(place.x, -place.y, 1));
        picture.At(x, y) = Color(Lit(point), 1);
        // The root brings the linear colour roughly back to display values. Squaring the glow
        // holds weak ones back: 0.3 yields a halo weight of 0.09.
        glow.At(x, y) = Color(glm::sqrt(point.Albedo), Clamp01(point.Glow * point.Glow));
    });
    picture = Shrunk(picture, SUPERSAMPLING);
    AddHalo(picture, Shrunk(glow, SUPERSAMPLING));
    return picture;
}

} // namespace bake::picture
