#include "combat/pool/ObjectPool.h"

ObjectPool::ObjectPool(int size, Node& parent, Template<> objectTemplate)
    : _parent(parent), _objectTemplate(std::move(objectTemplate)) {
    for (int i = 0; i < size; ++i)
        AddCopy();
}

Node& ObjectPool::GetObject() {
    for (const Ref<Node>& object : _objects) {
        if (object && !object->IsActive())
            return *object;
    }
    return AddCopy();
}

Node& ObjectPool::AddCopy() {
    // Made out of sight, or it would play its sound on the way into the pool.
    Node& cover = Node::Create("Cover", _parent);
    cover.SetActive(false);
    Node& copy = _objectTemplate.Instantiate(&cover);
    copy.SetActive(false);
    copy.SetParent(_parent, Keep::Local);
    cover.DestroyNow();
    return *_objects.emplace_back(copy);
}
