/*
 * Runs a frame from the cameras to the window. BeginFrame gathers the light, draws the offscreen
 * cameras and then those of the screen; EndFrame adds the overlay and, if the frame has a target
 * of its own, copies that to the window. Everything that needs the context hangs on one Drawing,
 * which lives from Start to Stop.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Material.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/RenderTarget.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int GPU_SAMPLES = 4;
constexpr int STILL_SHRINK = 3;
constexpr Color STILL_TINT{0.62f, 0.6f, 0.62f, 1};

/// What exists while there is a context.
struct Drawing {
    explicit Drawing(bool isSoftware) : IsSoftware(isSoftware), Scene(Quads, isSoftware) {}

    bool IsSoftware;
    // Declared before Scene, which keeps a reference to it.
    QuadPass Quads;
    SceneDrawer Scene;
    std::unique_ptr<RenderTarget> Frame; ///< None while frames go straight to the window.
    Ref<Camera> LastMainCamera;
    std::unique_ptr<Texture> Still;
    int Triangles = 0;
};

std::unique_ptr<Drawing> drawing;

bool DriverMentions(GLenum subject, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(subject))).find(word) != std::string_view::npos;
}

bool IsSoftwareDriver() {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [](const char* name) { return DriverMentions(GL_RENDERER, name); });
}

/// A software driver takes and frees megabytes in every frame. Handed back to the system each time, they cost more in
/// page faults than the drawing does.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 48 * MEGABYTE);
    // Blocks below this size come from the heap, which keeps up to 48 MB free at its top, so the
    // next frame finds its pages still mapped.
    mallopt(M_MMAP_THRESHOLD, 4 * MEGABYTE);
#endif
}

Mat4 PixelProjection(const Vec2& size) {
    return glm::ortho(0.0f, size.x, 0.0f, size.y);
}

// Also the way back after drawing into another target. Software drivers skip the copy when the
// resolution equals the window's size; dropping Frame is what tells EndFrame so.
void BindFrame() {
    if (drawing->IsSoftware && Screen::Resolution() == Screen::Size()) {
        drawing->Frame.reset();
        RenderTarget::BindWindow(Screen::Size());
    } else {
        RenderTarget::Bind(drawing->Frame, Screen::Resolution(), drawing->IsSoftware ? 1 : GPU_SAMPLES);
    }
}

void ClearFrame() {
    glClearColor(0, 0, 0, 1);
    // glClear leaves the depth as it was while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Fill(const Texture& picture, const Color& tint, bool isUpsideDown) {
    QuadBatch batch;
    batch.SetTexture(&picture);
    // Reaching one unit each way from the middle, the sprite covers -1 to 1, the whole target
    // under the identity matrix.
    batch.AddSprite(Vec3(0), Axis::RIGHT, isUpsideDown ? -Axis::UP : Axis::UP, tint);
    drawing->Quads.Draw(batch, Mat4(1), Gl::Depth::Ignore, false);
}

std::vector<Camera*> ScreenCameras() {
    // A copy, so that filtering and sorting leave the roster in its own order. Cameras of equal
    // Order stay in the order they were shown.
    std::vector<Camera*> cameras = Roster<Camera>::All();
    std::erase_if(cameras, [](const Camera* camera) { return camera->Offscreen; });
    std::ranges::stable_sort(cameras, {}, &Camera::Order);
    return cameras;
}

std::unique_ptr<Texture> TakeStill(const Camera& camera) {
    // At least one pixel, even for a window under three pixels wide or high.
    const glm::ivec2 size = glm::max(Screen::Size() / STILL_SHRINK, 1);
    return std::make_unique<Texture>(Renderer::Photograph(camera, size).Halved().Blurred(), Texture::Use::Canvas);
}

void DrawWithoutCameras() {
    // Taken once, in the first frame without a main camera, and kept until BeginFrame finds one
    // again. Photograph binds the frame again when done, so the clear below reaches the frame.
    if (drawing->LastMainCamera && !drawing->Still)
        drawing->Still = TakeStill(*drawing->LastMainCamera);
    ClearFrame();
    if (drawing->LastMainCamera)
        Fill(*drawing->Still, STILL_TINT, false);
}

} // namespace

void Renderer::Start() {
    drawing = std::make_unique<Drawing>(IsSoftwareDriver());
    GpuTexture::CurrentQuality().BlendsMipmaps = !drawing->IsSoftware;
    GpuTexture::CurrentQuality().IsAnisotropic =
        !drawing->IsSoftware && DriverMentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
    Texture::DecodeAhead();
    if (drawing->IsSoftware)
        KeepFreedMemory();
}

void Renderer::Stop() {
    drawing.reset();
}

bool Renderer::IsOn() {
    return drawing != nullptr;
}

void Renderer::SetTextureLevel(int halvings) {
    GpuTexture::CurrentQuality().Halvings = std::max(halvings, 0);
}

int Renderer::TextureLevel() {
    return GpuTexture::CurrentQuality().Halvings;
}

void Renderer::BeginFrame() {
    // Comes before every camera, as the offscreen ones are lit by it too.
    drawing->Scene.GatherLight();
    for (Camera* camera : Roster<Camera>::All())
        if (camera->Offscreen)
            camera->DrawPictureAhead();
    BindFrame();

    const std::vector<Camera*> cameras = ScreenCameras();
    // A first camera that clears only the depth has no picture beneath it, so the still, or black
    // if there is none, is laid under it.
    if (cameras.empty() || cameras.front()->Clear == Camera::Clears::Depth) {
        DrawWithoutCameras();
    } else {
        drawing->LastMainCamera = cameras.front();
        drawing->Still.reset();
    }
    drawing->Scene.DrawScreen(cameras, Screen::Resolution());
}

QuadBatch& Renderer::Overlay() {
    static QuadBatch overlay;
    return overlay;
}

void Renderer::EndFrame() {
    // Clips are in window pixels but the frame may be smaller: 1280 across in a window of 1920
    // scales them by 2/3.
    drawing->Quads.ClipScale = Vec2(Screen::Resolution()) / Vec2(Screen::Size());
    drawing->Quads.Draw(Overlay(), PixelProjection(Screen::Size()), Gl::Depth::Ignore);
    drawing->Triangles = drawing->Scene.TakeTriangleCount();
    if (drawing->Frame) {
        // The samples must be resolved before Picture is read.
        drawing->Frame->Resolve();
        RenderTarget::BindWindow(Screen::Size());
        // Turned over because the target's first row is its bottom one, while a sprite puts the
        // texture's first row at the top.
        Fill(drawing->Frame->Picture(), Color(1), true);
    }
}

Bitmap Renderer::Capture() {
    Bitmap frame = RenderTarget::ReadBound(Screen::Size());
    // OpenGL reads from the bottom row up, so rows trade places about the middle; the middle row
    // of an odd height stays.
    for (int y = 0; y < frame.Height / 2; ++y)
        std::swap_ranges(&frame.At(0, y), &frame.At(0, y) + frame.Width, &frame.At(0, frame.Height - 1 - y));
    for (glm::u8vec4& pixel : frame.Pixels)
        pixel.a = UINT8_MAX;
    return frame;
}

Bitmap Renderer::Photograph(const Camera& camera, glm::ivec2 size) {
    std::unique_ptr<RenderTarget> target;
    RenderTarget::Bind(target, size);
    // Drawn upside down, the rows are read back top first, with no swapping as in Capture.
    drawing->Scene.Draw(camera, size, true);
    Bitmap pixels = RenderTarget::ReadBound(size);
    BindFrame();
    return pixels;
}

void Renderer::DrawInto(std::unique_ptr<RenderTarget>& target, glm::ivec2 size, const Camera& camera) {
    RenderTarget::Bind(target, size);
    drawing->Scene.Draw(camera, size, true);
    // Without this, the rest of the frame would land in the caller's target.
    BindFrame();
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::DrawPlainPass() {
    RenderTarget::BindWindow(Screen::Size());
    ClearFrame();
    Fill(*Material::Plain()->ColorMap, Color(1), false);
}

int Renderer::TriangleCount() {
    return drawing ? drawing->Triangles : 0;
}
