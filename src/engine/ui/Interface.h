#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Placement.h"

#include <vector>

class QuadBatch;

/// All canvases together: what shows where, and drawing it. Everything but Draw works without a screen.
class Interface {
public:
    struct Placed {
        Node* Target = nullptr;
        Placement Place;
    };

    /// Every node that shows on a canvas, back to front.
    static std::vector<Placed> ShownNodes();

    /// The nodes that catch fingers at a screen point, front-most first.
    static std::vector<Node*> TargetsAt(const Vec2& point);
    /// The nodes that catch fingers and lie along a ray across the screen, nearest first.
    static std::vector<Node*> TargetsAlong(const Vec2& origin, const Vec2& direction);

    /// While set, nothing outside it takes input.
    static inline Ref<Node> Modal;

    /// False for a node that is being destroyed, and for all once a scene load has been asked for.
    static bool TakesInput(const Node& node);

    static void Draw(QuadBatch& overlay);
};
