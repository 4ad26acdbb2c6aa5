/*
 * Keeps a list of canvases in order of creation and derives the interface's scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace {

constexpr Vec2 DESIGN_SIZE{1920, 1080};

std::vector<Canvas*> canvases;

} // namespace

void Canvas::Describe(Fields& fields) {
    fields("Order", Order);
}

void Canvas::OnCreate() {
    canvases.push_back(this);
}

void Canvas::OnDestroy() {
    std::erase(canvases, this);
}

float Canvas::PixelsPerUnit() {
    const Vec2 scale = Vec2(Screen::Size()) / DESIGN_SIZE;
    // The smaller ratio keeps the design size on screen: 2400 by 1080 gives 1.25 and 1, so 1.
    return std::min(scale.x, scale.y);
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    std::ranges::copy_if(canvases, std::back_inserter(roots),
                         [](const Canvas* canvas) { return canvas->IsRunning() && canvas->IsRoot(); });
    // Stable, so equal orders keep their order of creation.
    std::ranges::stable_sort(roots, {}, &Canvas::Order);
    return roots;
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}
