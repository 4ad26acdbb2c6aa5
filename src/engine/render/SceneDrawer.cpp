#include "engine/render/SceneDrawer.h"

#include "engine/render/ActorShadows.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/Roster.h"
#include "engine/render/SceneQuads.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float SHADOW_REACH = 2.5f;
/// Of the depth buffer, what a camera drawn over others keeps for itself, nearer than all of theirs.
constexpr float OVERLAY_DEPTH_SHARE = 1.0f / 64;

Bitmap SoftDisc() {
    constexpr int SIZE = 32;
    Bitmap disc(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / SIZE) - 1.0f);
            disc.At(x, y) = Vec4(1, 1, 1, 1 - glm::smoothstep(0.3f, 0.95f, distance)) * 255.0f;
        }
    }
    return disc;
}

void Clear(const Camera& camera) {
    const Vec3 color = Vec3(camera.Background) * camera.Background.a;
    glClearColor(color.r, color.g, color.b, camera.Background.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.Clear == Camera::Clears::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

bool Sees(const Camera& camera, const Component& component) {
    return camera.Layers.Has(component.GetNode().GetLayer());
}

View ViewOf(const Camera& camera, glm::ivec2 size, bool isUpsideDown) {
    const Mat4 flip = Compose(Vec3(0), Quat(1, 0, 0, 0), {1, isUpsideDown ? -1 : 1, 1});
    View view(flip * camera.ViewProjection(static_cast<float>(size.x) / static_cast<float>(size.y)),
              camera.GetNode().Position(), camera.GetNode().Forward());
    view.IsUpsideDown = isUpsideDown;
    return view;
}

} // namespace

SceneDrawer::SceneDrawer(QuadPass& quads, bool isSoftware)
    : _quads(quads), _meshes(isSoftware), _softDisc(SoftDisc(), Texture::Use::Sprite) {}

void SceneDrawer::GatherLight() {
    // Just after a scene's first picture, so that neither that picture nor a fight waits on the programs.
    if (Scene::Name() != _sceneName) {
        _sceneName = Scene::Name();
        _framesOfScene = 0;
    }
    if (++_framesOfScene == 2)
        _compilesAhead = true;
    _lighting.Air = Atmosphere::Current();
    _lighting.Lamps.clear();
    for (PointLight* light : Roster<PointLight>::All())
        if (light->Range > 0)
            _lighting.Lamps.push_back(light->Shine());
    UpdateShade();
}

void SceneDrawer::Draw(const Camera& camera, glm::ivec2 size, bool isUpsideDown) {
    const Camera* const stack[] = {&camera};
    DrawStack(stack, size, isUpsideDown);
}

void SceneDrawer::DrawScreen(std::span<const Camera* const> cameras, glm::ivec2 size) {
    // In the states of the screen's frame, not of the textures that offscreen cameras draw into first.
    if (std::exchange(_compilesAhead, false))
        _meshes.CompileAhead();
    for (auto first = cameras.begin(); first != cameras.end();) {
        const auto end = std::find_if(first + 1, cameras.end(),
                                      [](const Camera* camera) { return camera->Clear != Camera::Clears::Depth; });
        DrawStack({first, end}, size, false);
        first = end;
    }
}

void SceneDrawer::UpdateShade() {
    std::vector<ShadeMap::Caster> casters;
    for (MeshRenderer* renderer : Roster<MeshRenderer>::All())
        if (renderer->IsScenery && renderer->Model)
            for (const Mesh& mesh : renderer->Model->Meshes)
                if (mesh.Surface->IsLit())
                    casters.push_back({&mesh, renderer->GetNode().WorldMatrix()});
    std::vector<ShadeMap::Light> lights;
    for (const Lighting::Lamp& lamp : _lighting.Lamps)
        if (lamp.CastsShadows)
            lights.push_back({lamp.Position, lamp.Range});
    if (_shade && casters == _shadeCasters && lights == _shadeLights)
        return;

    const ShadeMap map(casters, lights);
    Bitmap pixels(ShadeMap::SIZE, ShadeMap::SIZE);
    pixels.Pixels = map.Pixels();
    _shade = std::make_unique<Texture>(std::move(pixels), Texture::Use::Canvas);
    _lighting.Shade = _shade.get();
    _lighting.ShadeTransform = map.Transform();
    _shadeCasters = std::move(casters);
    _shadeLights = std::move(lights);
}

/// A camera and those after it that clear only the depth, each drawn over those before it. The solid meshes of the
/// later ones go first, nearer in the depth buffer than anything of the cameras before them, so that nothing they hide
/// is shaded; what they blend comes after the rest.
void SceneDrawer::DrawStack(std::span<const Camera* const> stack, glm::ivec2 size, bool isUpsideDown) {
    std::vector<View> views;
    for (const Camera* camera : stack)
        views.push_back(ViewOf(*camera, size, isUpsideDown));
    const auto nearestDepth = [&](std::size_t i) {
        return static_cast<float>(stack.size() - 1 - i) * OVERLAY_DEPTH_SHARE;
    };
    const auto useDepthOf = [&](std::size_t i) {
        glDepthRangef(nearestDepth(i), i == 0 ? 1 : nearestDepth(i) + OVERLAY_DEPTH_SHARE);
    };

    Clear(*stack.front());
    for (std::size_t i = stack.size() - 1; i > 0; --i) {
        useDepthOf(i);
        DrawMeshes(*stack[i], views[i], MeshPass::Parts::Solid);
    }
    for (std::size_t i = 0; i < stack.size(); ++i) {
        useDepthOf(i);
        DrawMeshes(*stack[i], views[i], i == 0 ? MeshPass::Parts::All : MeshPass::Parts::SeeThrough);
        DrawQuads(*stack[i], views[i], nearestDepth(i));
    }
    glDepthRangef(0, 1);
}

void SceneDrawer::DrawMeshes(const Camera& camera, const View& view, MeshPass::Parts parts) {
    _instances.clear();
    _batch.Clear();
    _batch.SetTexture(&_softDisc);
    for (MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        if (!Sees(camera, *renderer))
            continue;
        const Extent bounds = renderer->Bounds();
        if (view.Sees(bounds))
            renderer->Collect(_instances);
        if (parts != MeshPass::Parts::Solid && renderer->Shadow &&
            view.Sees({bounds.Min - SHADOW_REACH, bounds.Max + SHADOW_REACH}))
            AddActorShadow(_batch, *renderer, _lighting);
    }
    _meshes.Draw(_instances, view, _lighting, camera.Clear == Camera::Clears::Skybox, parts);
    _quads.Draw(_batch, view.ViewProjection, Gl::Depth::Test);
}

/// What is on top is drawn at the camera's nearest depth: over all of its own and of the cameras before it, and still
/// under the solid meshes of those after it.
void SceneDrawer::DrawQuads(const Camera& camera, const View& view, float nearestDepth) {
    std::vector<std::pair<float, SceneQuads*>> seen;
    for (SceneQuads* quads : Roster<SceneQuads>::All())
        if (Sees(camera, *quads))
            seen.emplace_back(quads->IsOnGround() ? -camera.Far : -glm::distance(quads->GetNode().Position(), view.Eye),
                              quads);
    std::ranges::stable_sort(seen, {}, [](const auto& entry) { return entry.first; });
    for (const bool onTop : {false, true}) {
        for (const auto& [distance, quads] : seen) {
            _batch.ResetState();
            if (quads->IsOnTop() == onTop)
                quads->Draw(_batch, camera);
        }
        if (onTop)
            glDepthRangef(nearestDepth, nearestDepth);
        _quads.Draw(_batch, view.ViewProjection, Gl::Depth::Test);
    }
}
