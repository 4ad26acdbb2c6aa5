#pragma once

#include "engine/scene/Component.h"

class Camera;
class QuadBatch;

/// Something in the scene that is drawn as blended quads: after the meshes, the farthest first.
class SceneQuads : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds triangles in world space.
    virtual void Draw(QuadBatch& batch, const Camera& camera) = 0;

    /// True for what lies flat on the floor, and so under all the other quads.
    virtual bool IsOnGround() const { return false; }
    /// True for what no mesh may hide.
    virtual bool IsOnTop() const { return false; }
};
