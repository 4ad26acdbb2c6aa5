/*
 * Draws the mesh patches that one view sees. Draw sorts them into a solid and a see-through list,
 * then draws the solid ones roughly nearest first, the sky behind them and the see-through ones
 * farthest first. For each patch DrawItem picks a program by material, height and number of lamps;
 * Use compiles it when first asked for and gives it the view's values once per Draw. The view, the
 * lighting and the gathered items are pointers into Draw's arguments, so they hold only during
 * that call.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/assets/Material.h"
#include "engine/core/Time.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/ShaderSources.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Shade and grain are bound once per Draw, colour and normal for each item; with units of their
// own they do not displace each other.
enum Unit { COLOR_UNIT, NORMAL_UNIT, SHADE_UNIT, GRAIN_UNIT };

constexpr std::size_t MAX_LAMPS = 10;
/// Each lit program sums a fixed number of lamps, written out one by one, and a patch takes the smallest that holds
/// its lamps. In a loop, a software driver fetches the lamp for each vertex on its own, and that cost more than the
/// light itself.
constexpr std::array<int, 2> LAMP_SLOTS{4, MAX_LAMPS};
/// Metres further off that a solid patch counts for each metre across: what stands in a room hides its floor and walls,
/// never the other way round, so large patches come later than their nearest point would have them.
constexpr float SIZE_DELAY = 0.5f;
constexpr float HIGHEST_FLOOR = 0.3f;
constexpr float FAINTEST_LAMP = 0.004f;
constexpr int TRIANGLES_PER_FLUSH = 5000;
constexpr int STAND_IN_SIZE = 4;
constexpr float CLOUD_DRIFT = 0.004f;
constexpr float CUTOUT_ALPHA = 0.5f;
constexpr float NO_DISSOLVE = -1.0f;
constexpr Vec2 DISSOLVE_SPAN{-0.15f, 1.0f}; // Starts below the noise, so that the edge fades in.

Texture Uniform(glm::u8vec4 pixel) {
    return {Bitmap(STAND_IN_SIZE, STAND_IN_SIZE, pixel), Texture::Use::Surface};
}

} // namespace

MeshPass::MeshPass(bool flushesOften)
    : _flushesOften(flushesOften), _plain(Material::Plain()), _white(Uniform(glm::u8vec4(255))),
      _flat(Uniform({128, 128, 255, 255})) {}

void MeshPass::Draw(std::span<const MeshInstance> instances, const View& view, const Lighting& lighting, bool drawsSky,
                    Parts parts) {
    _view = &view;
    _lighting = &lighting;
    _trianglesAtFlush = _triangles;
    // Programs keep their uniforms between frames, so each must be told the new view and lighting
    // when next used.
    for (auto& [variant, program] : _programs)
        program.KnowsView = false;
    GpuTexture::Bind(*lighting.Shade, SHADE_UNIT);
    GpuTexture::Bind(*_plain->NormalMap, GRAIN_UNIT);
    Gather(instances);
    if (parts == Parts::SeeThrough)
        _solid.clear();
    if (parts == Parts::Solid)
        _seeThrough.clear();
    // Waits for a Draw with something in sight, because it borrows an item's mesh and material,
    // and then runs only once.
    if (_compilesAhead && !(_solid.empty() && _seeThrough.empty())) {
        _compilesAhead = false;
        DrawOutOfSight(_solid.empty() ? _seeThrough.front() : _solid.front());
    }

    // Set after DrawOutOfSight, which leaves the blending state behind.
    Gl::SetState(Gl::Depth::TestAndWrite, false);
    for (const Item& item : _solid)
        DrawItem(item);
    // After the solid items, so that the depth test spares the sky's hidden pixels, and before the
    // see-through ones, which blend over it.
    if (drawsSky && parts != Parts::SeeThrough)
        DrawSky();
    // See-through items are hidden by solid ones but write no depth, or a near one could cut out
    // what is drawn after it.
    Gl::SetState(Gl::Depth::Test, true);
    for (const Item& item : _seeThrough)
        DrawItem(item);
}

void MeshPass::Gather(std::span<const MeshInstance> instances) {
    _solid.clear();
    _seeThrough.clear();
    for (const MeshInstance& instance : instances) {
        for (const Mesh::Patch& patch : instance.Shape->Patches) {
            const Extent bounds = patch.Bounds.Transformed(instance.ToWorld);
            if (!_view->Sees(bounds))
                continue;
            // See-through patches go by their centre, solid ones by nearest point and size: a
            // floor with a diagonal of 10 at distance 1 counts as 1 + 5 = 6, and comes after a
            // chair with a diagonal of 1 at 4, which counts as 4.5.
            if (instance.Surface->IsSeeThrough())
                _seeThrough.push_back({&instance, &patch, bounds, glm::distance(bounds.Center(), _view->Eye)});
            else
                _solid.push_back({&instance, &patch, bounds,
                                  bounds.DistanceTo(_view->Eye) + SIZE_DELAY * glm::length(bounds.Size())});
        }
    }
    // Stable, so that patches at equal distance keep the order of the instances and do not swap
    // from frame to frame.
    std::ranges::stable_sort(_solid, {}, &Item::Order);
    std::ranges::stable_sort(_seeThrough, std::greater(), &Item::Order);
}

/// Each program in the solid and the see-through states, with the item shrunk to a point behind the eye.
void MeshPass::DrawOutOfSight(const Item& item) {
    constexpr float BEHIND = 10;
    // All columns but the translation are zero, so every vertex lands on the same point and the
    // triangle covers no pixel.
    Mat4 nowhere(0);
    nowhere[3] = Vec4(_view->Eye - _view->Forward * BEHIND, 1);
    // SetLamps then sends only zeros; UseLit gathers the lamps anew for each real item.
    _reaching.clear();
    if (!_sky)
        _sky = std::make_unique<Shader>(ShaderSources::SKY_VERTEX, ShaderSources::SKY_FRAGMENT);
    // One unlit program and three lit variants with two lamp counts make 7, each drawn in two
    // states: 14 draws.
    std::vector<std::pair<Variant, int>> programs{{Variant::Unlit, 0}};
    for (const Variant variant : {Variant::Lit, Variant::Floor, Variant::Discarding})
        for (const int slots : LAMP_SLOTS)
            programs.emplace_back(variant, slots);
    MeshBuffers::Bind(*item.Instance->Shape);
    for (const bool blends : {false, true}) {
        Gl::SetState(blends ? Gl::Depth::Test : Gl::Depth::TestAndWrite, blends);
        for (const auto& [variant, slots] : programs) {
            Shader& shader = Use(variant, slots);
            SetSurface(shader, *item.Instance);
            if (variant != Variant::Unlit)
                SetLamps(shader, slots);
            shader.Set("toWorld", nowhere);
            // A single triangle is enough to make the driver use the program in this state.
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT,
                           Gl::BufferOffset(item.Patch->FirstIndex * sizeof(std::uint32_t)));
        }
    }
}

void MeshPass::DrawItem(const Item& item) {
    const MeshInstance& instance = *item.Instance;
    SetSurface(instance.Surface->IsLit() ? UseLit(item) : Use(Variant::Unlit), instance);
    Gl::Switch(GL_CULL_FACE, !instance.Surface->TwoSided);
    const bool isMirrored = glm::determinant(Mat3(instance.ToWorld)) < 0;
    // Front faces are clockwise for an ordinary instance in an upright view. A mirrored instance
    // or an upside-down view reverses that, and both together cancel out.
    glFrontFace(isMirrored == _view->IsUpsideDown ? GL_CW : GL_CCW);
    MeshBuffers::Bind(*instance.Shape);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.Patch->IndexCount), GL_UNSIGNED_INT,
                   Gl::BufferOffset(item.Patch->FirstIndex * sizeof(std::uint32_t)));

    _triangles += static_cast<int>(item.Patch->IndexCount / 3);
    // The count runs on across items, so many small patches lead to a flush just as one large
    // patch does.
    if (_flushesOften && _triangles - _trianglesAtFlush >= TRIANGLES_PER_FLUSH) {
        _trianglesAtFlush = _triangles;
        glFlush();
    }
}

void MeshPass::DrawSky() {
    if (!_sky)
        _sky = std::make_unique<Shader>(ShaderSources::SKY_VERTEX, ShaderSources::SKY_FRAGMENT);
    const Ambience& air = _lighting->Air;
    _sky->Use();
    // Multiplying by the eye's placement cancels the eye's position, so the inverse yields
    // directions from the eye and the sky does not shift as the viewer walks.
    _sky->Set("toDirection", glm::inverse(_view->ViewProjection * Compose(_view->Eye, Quat(1, 0, 0, 0), Vec3(1))));
    _sky->Set("grain", GRAIN_UNIT);
    _sky->Set("zenith", Vec3(air.Zenith));
    _sky->Set("horizon", Vec3(air.Horizon));
    _sky->Set("clouds", Vec3(air.Clouds));
    _sky->Set("stars", air.Stars);
    _sky->Set("drift", Time::Now() * CLOUD_DRIFT);
    Gl::SetState(Gl::Depth::Test, false);
    glDisable(GL_CULL_FACE);
    // The sky is one triangle that takes no vertices from a mesh, so no mesh layout stays bound.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Shader& MeshPass::UseLit(const Item& item) {
    const MeshInstance& instance = *item.Instance;
    const bool isCutout = instance.Surface->Mode == Material::Modes::Cutout;
    const bool discards = isCutout || instance.Dissolve;
    // Fills _reaching, which both the choice of slots and SetLamps read.
    GatherLamps(item.Bounds);
    // 3 lamps take 4 slots and 5 take 10. The search always finds one, as GatherLamps keeps no
    // more than MAX_LAMPS, the last entry.
    const int slots = *std::ranges::find_if(LAMP_SLOTS, [&](int slots) { return slots >= std::ssize(_reaching); });
    // Discarding comes first, so a cutout or dissolving patch low on the floor does not get the
    // floor's program.
    Shader& shader = Use(discards                            ? Variant::Discarding
                         : item.Bounds.Max.y < HIGHEST_FLOOR ? Variant::Floor
                                                             : Variant::Lit,
                         slots);
    SetLamps(shader, slots);
    shader.Set("rimLight", ToLinear(_lighting->Air.RimLight) * instance.Rim);
    shader.Set("flash", instance.Flash);
    if (discards) {
        const Material* dissolve = instance.Dissolve;
        // A cutoff of 0 lets a solid material dissolve without losing pixels to its alpha.
        shader.Set("alphaCutoff", isCutout ? CUTOUT_ALPHA : 0.0f);
        // A DissolveCutoff of 0.5 becomes -0.15 + 0.5 * 1.15 = 0.425. Without a dissolve the value
        // lies well below the start of the span.
        shader.Set("dissolve", dissolve ? Vec4(ToLinear(dissolve->Color),
                                               Lerp(DISSOLVE_SPAN.x, DISSOLVE_SPAN.y, dissolve->DissolveCutoff))
                                        : Vec4(0, 0, 0, NO_DISSOLVE));
    }
    GpuTexture::Bind(instance.Surface->NormalMap ? *instance.Surface->NormalMap : _flat, NORMAL_UNIT);
    return shader;
}

/// The strongest lamps that reach the bounds, strongest first, as many as the shaders take.
void MeshPass::GatherLamps(const Extent& bounds) {
    _reaching.clear();
    // Measured at the point of the bounds nearest to the lamp, so a lamp that reaches just one
    // corner of a large patch still counts.
    for (const Lighting::Lamp& lamp : _lighting->Lamps)
        if (const float strength = lamp.StrengthAt(bounds.DistanceTo(lamp.Position)); strength > FAINTEST_LAMP)
            _reaching.emplace_back(strength, &lamp);
    // Has to come before the cut, which would otherwise drop lamps by their place in the list and
    // not by strength.
    std::ranges::stable_sort(_reaching, std::greater(), [](const auto& entry) { return entry.first; });
    if (_reaching.size() > MAX_LAMPS)
        _reaching.resize(MAX_LAMPS);
}

void MeshPass::SetLamps(Shader& shader, int slots) {
    // All slots are sent each time, and those without a lamp stay zero, so nothing is left over
    // from the item before.
    std::array<Vec4, MAX_LAMPS> places{};
    std::array<Vec4, MAX_LAMPS> colors{};
    for (std::size_t i = 0; i < _reaching.size(); ++i) {
        const Lighting::Lamp& lamp = *_reaching[i].second;
        // Sends the inverse of the squared range: a range of 5 becomes 0.04.
        places[i] = {lamp.Position, 1 / (lamp.Range * lamp.Range)};
        colors[i] = {lamp.Light, lamp.CastsShadows};
    }
    const auto used = static_cast<std::size_t>(slots);
    shader.Set("lampPlaces", std::span<const Vec4>(places).first(used));
    shader.Set("lampColors", std::span<const Vec4>(colors).first(used));
}

Shader& MeshPass::Use(Variant variant, int lampSlots) {
    // The first request for a pair of variant and slots adds an empty entry, which is compiled
    // below and kept.
    Program& program = _programs[{variant, lampSlots}];
    if (!program.Code) {
        using namespace ShaderSources;
        const bool isLit = variant != Variant::Unlit;
        // Writes one addLamp call for each slot, with indices 0 to 3 for 4 slots; an unlit program
        // has none.
        std::string lamps;
        for (int slot = 0; slot < lampSlots; ++slot)
            lamps +=
                fmt::format(" addLamp(lampPlaces[{0}], lampColors[{0}], place, outward, unshaded, direct, shadeable, "
                            "toLight);",
                            slot);
        // Goes in front of the sources, since a define only affects what follows it. MAX_GLOW is
        // written with a decimal, as GLSL ES does not turn an integer into a float by itself.
        const std::string defines =
            fmt::format("#define MAX_GLOW {:.1f}\n#define LAMP_SLOTS {}\n#define ADD_LAMPS{}\n{}{}", Vertex::MAX_GLOW,
                        lampSlots, lamps, variant == Variant::Floor ? "#define FLOOR\n" : "",
                        variant == Variant::Discarding ? "#define DISCARDS\n" : "");
        program.Code = std::make_unique<Shader>(defines + MESH_INPUTS + (isLit ? LIT_VERTEX : UNLIT_VERTEX),
                                                defines + (isLit ? LIT_FRAGMENT : UNLIT_FRAGMENT));
    }
    program.Code->Use();
    // The exchange returns the old flag, so SetView runs on the first use after Draw has reset it
    // and is skipped for the items that follow.
    if (!std::exchange(program.KnowsView, true))
        SetView(*program.Code);
    return *program.Code;
}

// Holds what is the same for all items of one Draw; the program must already be in use. Light and
// fog colours are made linear here, and the fog density is squared, so 0.02 is sent as 0.0004.
void MeshPass::SetView(Shader& shader) const {
    const Ambience& air = _lighting->Air;
    shader.Set("viewProjection", _view->ViewProjection);
    shader.Set("eye", _view->Eye);
    shader.Set("forward", _view->Forward);
    shader.Set("colorMap", COLOR_UNIT);
    shader.Set("normalMap", NORMAL_UNIT);
    shader.Set("shadeMap", SHADE_UNIT);
    shader.Set("grain", GRAIN_UNIT);
    shader.Set("shadeTransform", _lighting->ShadeTransform);
    shader.Set("skyLight", ToLinear(air.SkyLight));
    shader.Set("groundLight", ToLinear(air.GroundLight));
    shader.Set("eyeLight", ToLinear(air.EyeLight));
    shader.Set("fog", Vec4(ToLinear(air.FogColor), air.FogDensity * air.FogDensity));
}

void MeshPass::SetSurface(Shader& shader, const MeshInstance& instance) const {
    const Material& surface = *instance.Surface;
    shader.Set("toWorld", instance.ToWorld);
    shader.Set("tint", instance.Tint * surface.Color);
    // Only the fraction of the scroll matters to a repeating texture: 0.25 a second gives 2.5
    // after 10 seconds, sent as 0.5. Small offsets also keep their precision as time grows.
    shader.Set("uvTransform", Vec4(Vec2(surface.Tiling), glm::fract(surface.Scroll * Time::Now())));
    shader.Set("baseSurface", Vec4(surface.Gloss, surface.Glow, surface.Metal, surface.Bump));
    // The flags arrive as 1 or 0. Additive and other see-through materials share one blend
    // function, so the difference between them has to be made in the shader.
    shader.Set("blending", Vec2(surface.IsSeeThrough(), surface.Mode != Material::Modes::Additive));
    GpuTexture::Bind(surface.ColorMap ? *surface.ColorMap : _white, COLOR_UNIT);
}
