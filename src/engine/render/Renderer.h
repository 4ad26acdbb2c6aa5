#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/scene/Event.h"

#include <memory>

class Camera;
class QuadBatch;
class RenderTarget;

/// Draws the frames: the cameras, and over them the overlay. Until Start it is off, and nothing here needs a screen.
class Renderer {
public:
    /// The moment for a Capture.
    static inline Event<> onFrameEnded;

    /// Both need the OpenGL ES 3 context to be current.
    static void Start();
    static void Stop();

    static bool IsOn();

    /// How many times every texture's resolution is halved.
    static void SetTextureLevel(int halvings);
    static int TextureLevel();

    /// Draws the cameras at the Screen's resolution. When they have all been switched off, it draws a blurred still of
    /// their last view instead.
    static void BeginFrame();
    /// What is added here is drawn over the cameras. In the Screen's pixels, from the bottom left.
    static QuadBatch& Overlay();
    /// Draws the overlay and stretches the frame over the window.
    static void EndFrame();

    /// The frame that has just ended, at the window's size. To be called before the buffers are swapped.
    static Bitmap Capture();
    /// What one camera sees, in the light of the last frame.
    static Bitmap Photograph(const Camera& camera, glm::ivec2 size);
    /// Draws a camera into a target of its own, without disturbing the frame.
    static void DrawInto(std::unique_ptr<RenderTarget>& target, glm::ivec2 size, const Camera& camera);

    // For measuring.
    /// Waits until the driver has drawn all that it was given.
    static void Finish();
    /// A clear and one textured pass over the window: the yardstick of the driver's speed.
    static void DrawPlainPass();
    /// Of the meshes in the last frame.
    static int TriangleCount();
};
