#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class RenderTarget;
class Texture;

/// A point of view that looks along its node's +z. Cameras are drawn in rising Order, one over the other.
class Camera : public Component {
public:
    enum class Clears {
        Color,
        Skybox,
        Depth, ///< Keeps the picture of the cameras before it.
    };

    Clears Clear = Clears::Color;
    Color Background{0, 0, 0, 1};
    LayerMask Layers = LayerMask::All();
    int Order = 0;
    float FieldOfView = 60; ///< From top to bottom.
    float Near = 0.1f;
    float Far = 120;
    bool Orthographic = false;
    float Size = 5;         ///< Half of the height that an orthographic camera sees.
    bool Offscreen = false; ///< Drawn only into its Picture.

    Camera();
    ~Camera() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the
    // distance in front of the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;

    /// Draws what the camera sees into a texture of that size. None without a screen, or while the camera is off.
    const Texture* Picture(int width, int height);
    /// For the renderer, before the frame's screen cameras: draws the picture at the size last asked for, if the last
    /// frame asked for one. A software driver handed a picture drawn after the frame's scene would wait for that whole
    /// scene to be drawn before it went on with the interface.
    void DrawPictureAhead();

    Mat4 ViewProjection(float aspect) const;

private:
    /// Half of the width and height seen at that distance.
    Vec2 HalfViewAt(float depth, float aspect) const;

    std::unique_ptr<RenderTarget> _target;
    bool _isPictureAsked = false;      ///< Since the last DrawPictureAhead.
    bool _isPictureDrawnAhead = false; ///< For this frame.
};
