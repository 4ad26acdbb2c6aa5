#pragma once

#include "engine/scene/Template.h"

/// The copies of one template. A hidden copy is a free one; the pool grows when there is none, and never shrinks.
class ObjectPool {
public:
    ObjectPool(int size, Node& parent, Template<> objectTemplate);

    /// Comes hidden, and is handed out again until its taker shows it.
    Node& GetObject();

    /// Empty where someone else has destroyed a copy.
    const std::vector<Ref<Node>>& Objects() const { return _objects; }

private:
    Node& AddCopy();

    Ref<Node> _parent;
    Template<> _objectTemplate;
    std::vector<Ref<Node>> _objects;
};
