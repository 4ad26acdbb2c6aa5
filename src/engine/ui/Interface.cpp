/*
 * Walks the trees under the root canvases, to draw them and to find what a finger or ray meets.
 * Both walks use ForEachShownChild, so what is hidden from one is hidden from the other. Parents
 * come before children and roots run back to front, so later nodes lie in front. Placements are
 * worked out anew on each walk.
 */
#include "engine/ui/Interface.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Pressable.h"

namespace {

// Applied only while drawing, so a pressed key keeps its full area for touches.
constexpr float PRESSED_SCALE = 0.94f;

template <class T>
const T* Running(const Node& node) {
    const T* component = node.GetComponent<T>();
    return component && component->IsRunning() ? component : nullptr;
}

template <class Visit>
void ForEachShownChild(const Node& node, const Placement& placement, Visit visit) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        // A child whose canvas is not running is skipped with all that is under it; a child
        // without a canvas needs only to be active.
        if (child.IsActive() && (!child.GetComponent<Canvas>() || Running<Canvas>(child)))
            visit(child, placement.OfChild(child));
    }
}

void Collect(Node& node, const Placement& placement, std::vector<Interface::Placed>& all) {
    all.push_back({&node, placement});
    ForEachShownChild(node, placement, [&](Node& child, const Placement& place) { Collect(child, place, all); });
}

bool CatchesFingers(const Node& node) {
    const auto* image = Running<Image>(node);
    return Running<PointerTarget>(node) || (image && image->BlocksPointers);
}

/// How far along the ray it enters the box, if it does.
std::optional<float> DistanceTo(const Area& box, const Vec2& origin, const Vec2& direction) {
    // Starting at 0 rules out boxes behind the origin, and gives 0 for an origin inside. From (0,
    // 0) along (1, 0), a box from (2, -1) to (5, 1) is entered at 2 and left at 5. The result
    // counts in lengths of direction.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        const Vec2 sides = Vec2(box.Min[axis], box.Max[axis]) - origin[axis];
        if (direction[axis] != 0) {
            const Vec2 distances = sides / direction[axis];
            enter = std::max(enter, std::min(distances.x, distances.y));
            leave = std::min(leave, std::max(distances.x, distances.y));
        } else if (sides.x > 0 || sides.y < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// The placement is a copy, so the pressed scale reaches this node and its children but not its
// siblings.
void DrawTree(const Node& node, Placement placement, Painter& painter) {
    if (const auto* key = Running<Pressable>(node); key && key->IsPressed())
        placement.Matrix = glm::scale(placement.Matrix, {PRESSED_SCALE, PRESSED_SCALE, 1});
    // A node scaled down to nothing is skipped along with its children.
    if (placement.PixelsPerUnit() <= 0)
        return;
    painter.SetSpace(placement.Matrix, placement.PixelsPerUnit());

    const auto* mask = Running<Mask>(node);
    if (mask)
        painter.PushMask(mask->OutlineOf(placement.Local()));
    // Components are drawn before the children, since each child sets a space of its own. The mask
    // stays on until the children are done.
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning() && graphic->Tint.a > 0)
            graphic->Guarded([&] { graphic->Draw(painter, placement.Local()); });
    }
    ForEachShownChild(node, placement, [&](Node& child, const Placement& place) { DrawTree(child, place, painter); });
    if (mask)
        painter.PopMask();
}

} // namespace

std::vector<Interface::Placed> Interface::ShownNodes() {
    std::vector<Placed> all;
    for (const Canvas* canvas : Canvas::Roots())
        Collect(canvas->GetNode(), Placement::OfScreen(), all);
    return all;
}

std::vector<Node*> Interface::TargetsAt(const Vec2& point) {
    std::vector<Node*> targets;
    for (const auto& [node, place] : ShownNodes()) {
        if (CatchesFingers(*node) && place.Contains(point))
            targets.insert(targets.begin(), node);
    }
    return targets;
}

std::vector<Node*> Interface::TargetsAlong(const Vec2& origin, const Vec2& direction) {
    // Sorts by distance, nearest first; equal distances keep the order of the walk, back to front.
    std::multimap<float, Node*> byDistance;
    for (const auto& [node, place] : ShownNodes()) {
        if (const auto distance = DistanceTo(place.ScreenBounds(), origin, direction);
            distance && CatchesFingers(*node))
            byDistance.emplace(*distance, node);
    }
    std::vector<Node*> targets;
    for (const auto& [distance, node] : byDistance)
        targets.push_back(node);
    return targets;
}

bool Interface::TakesInput(const Node& node) {
    // While Modal is set, only nodes within it take input. Button asks this before it raises
    // onClick.
    return !node.IsBeingDestroyed() && !Scene::IsLoading() && (!Modal || node.IsWithin(*Modal));
}

void Interface::Draw(QuadBatch& overlay) {
    Painter painter(overlay, static_cast<float>(Screen::Resolution().x) / Screen::Width());
    for (const Canvas* canvas : Canvas::Roots())
        DrawTree(canvas->GetNode(), Placement::OfScreen(), painter);
}
