#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

/// One copy of a tree of nodes in the making. It knows which copy belongs to which original.
class TreeCopy {
public:
    /// The copy has no parent and has had no callback.
    static std::unique_ptr<Node> Of(const Node& original);

    /// The copy of something inside the tree; anything outside stays what it is.
    template <class T>
    T* Map(T* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unique_ptr<Node> CopyStructure(const Node& original);
    void CopyFields() const;

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};
