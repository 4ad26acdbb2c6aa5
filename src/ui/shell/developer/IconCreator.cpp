/*
 * Waits for the renderer to report a finished frame and saves it once.
 */
#include "ui/shell/developer/IconCreator.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr int ICON_SIZE = 512;
const std::filesystem::path ICON_FOLDER = "Assets/_Portraits/";

} // namespace

void IconCreator::OnFirstFrame() {
    Renderer::onFrameEnded.AddListener(this, [this] { Guarded([this] { SavePNG(); }); });
}

void IconCreator::SavePNG() {
    // Removed first, so that later frames don't save again.
    Renderer::onFrameEnded.RemoveListeners(this);
    const Bitmap frame = Renderer::Capture();
    Bitmap icon(ICON_SIZE, ICON_SIZE);
    // Centres the frame: one of 1920 by 1080 goes to -704, -284, which leaves its middle in the
    // icon.
    icon.Paste(frame, (ICON_SIZE - frame.Width) / 2, (ICON_SIZE - frame.Height) / 2);
    std::filesystem::create_directories(ICON_FOLDER);
    icon.WritePng(ICON_FOLDER / (GetNode().Name() + ".png"));
}
