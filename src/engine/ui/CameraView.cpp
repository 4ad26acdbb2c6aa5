/*
 * Draws a camera's picture into the node's rectangle, and nothing if there is no camera or
 * picture.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Painter.h"

void CameraView::Describe(Fields& fields) {
    fields("CameraTag", CameraTag);
    fields("Tint", Tint);
}

void CameraView::Draw(Painter& painter, const Area& area) {
    auto* camera = Scene::FindWithTag<Camera>(CameraTag);
    // Asks for as many pixels as the rectangle covers, but at least 1 each way.
    const glm::ivec2 pixels = glm::max(glm::round(area.Size() * painter.PixelsPerUnit()), 1.0f);
    if (const Texture* picture = camera ? camera->Picture(pixels.x, pixels.y) : nullptr)
        painter.Draw(picture, area, Painter::WHOLE_TEXTURE, Tint);
}
