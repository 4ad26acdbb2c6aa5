/*
 * Copies a tree in two passes. CopyStructure makes the nodes and components and records each
 * original with its copy in _copies; CopyFields then copies the fields, passing this object along
 * so that references can go through Map. Filling fields during the first pass would meet
 * references to parts that have no copy yet.
 */
#include "engine/scene/TreeCopy.h"

#include "engine/scene/Fields.h"

std::unique_ptr<Node> TreeCopy::Of(const Node& original) {
    TreeCopy copy;
    auto root = copy.CopyStructure(original);
    copy.CopyFields();
    return root;
}

std::unique_ptr<Node> TreeCopy::CopyStructure(const Node& original) {
    std::unique_ptr<Node> node(new Node);
    node->_name = original._name;
    node->_tag = original._tag;
    node->_layer = original._layer;
    node->_position = original._position;
    node->_rotation = original._rotation;
    node->_scale = original._scale;
    node->_isActive = original._isActive;
    _copies[&original] = node.get();

    for (const auto& component : original._components) {
        Component& copy = node->Attach(component->Type());
        // Set directly, without going through SetEnabled.
        copy._isEnabled = component->_isEnabled;
        _copies[component.get()] = &copy;
        _components.emplace_back(component.get(), &copy);
    }
    for (const auto& child : original._children)
        node->Adopt(CopyStructure(*child));
    return node;
}

void TreeCopy::CopyFields() const {
    for (const auto& [original, copy] : _components)
        Fields::Of(*copy).CopyFrom(Fields::Of(*original), *this);
}
