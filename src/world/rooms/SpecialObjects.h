#pragma once

#include "engine/scene/Node.h"

/// Fills `storage` with every `T` on and under `parent`, hidden ones too. When there is none, it stays as it was.
template <class T>
void GetSpecialObjects(const Node& parent, std::vector<Ref<T>>& storage) {
    if (const std::vector<T*> found = parent.GetComponentsInChildren<T>(Search::All); !found.empty())
        storage.assign(found.begin(), found.end());
}

/// Moves every `T` under `parent`, hidden ones too, into `container`, where the bake leaves it alone.
template <class T>
void MoveSpecialObjects(const Node& parent, Node& container) {
    for (T* marker : parent.GetComponentsInChildren<T>(Search::All))
        marker->GetNode().SetParent(&container);
}
