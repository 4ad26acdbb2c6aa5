/*
 * Converts points between world, viewport and screen, builds the view-projection matrix, and draws
 * the camera's view into a texture on request. HalfViewAt is the common ground of the conversions
 * and the projection. Picture and DrawPictureAhead work as a pair through two flags: a request in
 * one frame has the next frame's picture drawn early, and the next request takes it.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Fields.h"

namespace {

float ScreenAspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

} // namespace

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::Describe(Fields& fields) {
    fields("Clear", Clear);
    fields("Background", Background);
    fields("Layers", Layers);
    fields("Order", Order);
    fields("FieldOfView", FieldOfView);
    fields("Near", Near);
    fields("Far", Far);
    fields("Orthographic", Orthographic);
    fields("Size", Size);
    fields("Offscreen", Offscreen);
}

void Camera::OnEnable() {
    Roster<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(*this);
    // A camera shown again must not hand out a picture from before it was hidden.
    _isPictureAsked = false;
    _isPictureDrawnAhead = false;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    constexpr float LEAST_DEPTH = 1e-6f;
    const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // Keeps the division below from meeting a zero for a point level with the camera. The z
    // returned is still the true one.
    const float depth = std::abs(seen.z) < LEAST_DEPTH ? LEAST_DEPTH : seen.z;
    // With an orthographic Size of 5, a point 5 above the axis gives 5 / 5 * 0.5 + 0.5 = 1, the
    // top edge.
    return {Vec2(seen) / HalfViewAt(depth, ScreenAspect()) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z, ScreenAspect()), point.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

const Texture* Camera::Picture(int width, int height) {
    if (!Renderer::IsOn() || !IsRunning() || width <= 0 || height <= 0)
        return nullptr;
    _isPictureAsked = true;
    // The early picture serves one request. A second one in the same frame, or one of another
    // size, draws again.
    const Texture* ahead = std::exchange(_isPictureDrawnAhead, false) ? &_target->Picture() : nullptr;
    if (!ahead || ahead->Width() != width || ahead->Height() != height)
        Renderer::DrawInto(_target, {width, height}, *this);
    return &_target->Picture();
}

void Camera::DrawPictureAhead() {
    // The first picture has no size to go by until Picture has filled _target, so nothing is drawn
    // ahead before that.
    _isPictureDrawnAhead = std::exchange(_isPictureAsked, false) && _target;
    if (_isPictureDrawnAhead)
        Renderer::DrawInto(_target, {_target->Picture().Width(), _target->Picture().Height()}, *this);
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Vec2 half = HalfViewAt(Near, aspect);
    const Mat4 projection = Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far)
                                         : glm::perspective(glm::radians(FieldOfView), aspect, Near, Far);
    // The node's scale is left out, as it would stretch the view.
    return projection * glm::inverse(Compose(GetNode().Position(), GetNode().Rotation(), Vec3(1)));
}

Vec2 Camera::HalfViewAt(float depth, float aspect) const {
    return Vec2(aspect, 1) * (Orthographic ? Size : depth * std::tan(glm::radians(FieldOfView) / 2));
}
