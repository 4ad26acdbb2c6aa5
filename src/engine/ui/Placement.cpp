/*
 * Works out a node's rectangle by climbing to the root canvas, or to the topmost node, and
 * composing the matrices on the way back down.
 */
#include "engine/ui/Placement.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Layout.h"

Placement Placement::Of(const Node& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    if (canvas && canvas->IsRoot())
        return OfScreen();
    return (node.Parent() ? Of(*node.Parent()) : OfScreen()).OfChild(node);
}

Placement Placement::OfScreen() {
    const float scale = Canvas::PixelsPerUnit();
    const Vec2 pixels = Screen::Size();
    return {pixels / scale, Compose({pixels / 2.0f, 0}, Quat(1, 0, 0, 0), {scale, scale, 1})};
}

Placement Placement::OfChild(const Node& child) const {
    const auto* layout = child.Parent() ? child.Parent()->GetComponent<Layout>() : nullptr;
    const Area room = layout ? layout->SlotOf(child, Local()) : Local();
    const auto* element = child.GetComponent<Element>();
    const Area area = element ? element->AreaWithin(room) : room;

    const Vec2 scale = child.LocalScale();
    const Vec2 pivot = element ? area.At(element->PivotShares()) : area.Center();
    // Scaling holds the pivot still, so the centre moves: an area from 0 to 100 with its pivot at
    // 0 and scale 0.5 has its centre at 25. Size stays unscaled, as the scale is in the matrix.
    const Vec2 center = pivot + (area.Center() - pivot) * scale + Vec2(child.LocalPosition());
    return {area.Size(), Matrix * Compose({center, 0}, child.LocalRotation(), {scale, 1})};
}

Area Placement::ScreenBounds(const Area& part) const {
    const Vec2 half = part.Size() / 2.0f;
    // A 10 by 10 square turned by 45 degrees reaches 0.707 * 5 + 0.707 * 5 = 7.07 each way.
    const Vec2 reach = glm::abs(Vec2(Matrix[0])) * half.x + glm::abs(Vec2(Matrix[1])) * half.y;
    return Area::Around(ToScreen(part.Center()), reach * 2.0f);
}
