#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/ShadeMap.h"
#include "engine/render/gl/MeshPass.h"

class Camera;
class MeshRenderer;
class Model;
class QuadPass;

/// Draws the shown scene through one camera after another, into whatever target is bound.
class SceneDrawer {
public:
    SceneDrawer(QuadPass& quads, bool isSoftware);

    /// Once a frame, before any camera.
    void GatherLight();
    /// One camera, into a texture.
    void Draw(const Camera& camera, glm::ivec2 size, bool isUpsideDown);
    /// The screen's cameras, in their order, each over those before it.
    void DrawScreen(std::span<const Camera* const> cameras, glm::ivec2 size);

    int TakeTriangleCount() { return _meshes.TakeTriangleCount(); }

private:
    void UpdateShade();
    void DrawStack(std::span<const Camera* const> stack, glm::ivec2 size, bool isUpsideDown);
    void DrawMeshes(const Camera& camera, const View& view, MeshPass::Parts parts);
    void DrawQuads(const Camera& camera, const View& view, float nearestDepth);

    QuadPass& _quads;
    MeshPass _meshes;
    QuadBatch _batch;
    std::vector<MeshInstance> _instances;
    Lighting _lighting;
    Texture _softDisc;
    std::string _sceneName;
    int _framesOfScene = 0;
    bool _compilesAhead = false;

    std::unique_ptr<Texture> _shade;
    std::vector<ShadeMap::Caster> _shadeCasters;
    std::vector<ShadeMap::Light> _shadeLights;
};
