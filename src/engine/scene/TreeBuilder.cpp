/*
 * Turns a parsed description into a tree of nodes in two passes. MakeNode first builds the nodes
 * depth first, attaches their components and notes each with its entry in _unfilled; Build then
 * loads the fields once the root stands. The description must stay alive and unchanged until Build
 * returns, because _unfilled points into it.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Fields.h"

#include <fmt/format.h>

std::unique_ptr<Node> TreeBuilder::Build(const std::string& name, const DataNode& description) {
    TreeBuilder builder;
    auto root = builder.MakeNode(name, description, Layer{});
    for (const auto& [component, data] : builder._unfilled) {
        bool isEnabled = true;
        Fields fields = Fields::Of(*component);
        // The flag is registered beside the component's own fields, but is applied only after Load
        // has filled them.
        fields("enabled", isEnabled);
        fields.Load(*data, component->GetNode());
        component->SetEnabled(isEnabled);
    }
    return root;
}

const ComponentType& TreeBuilder::TypeOf(const DataNode& entry) {
    // Without a '#', find gives npos and substr keeps the whole key.
    const std::string name = entry.Key().substr(0, entry.Key().find('#'));
    const ComponentType* type = ComponentRegistry::Instance().Find(name);
    if (!type)
        entry.Fail(fmt::format("unknown component \"{}\"", name));
    // This relies on Fail not returning.
    return *type;
}

std::unique_ptr<Node> TreeBuilder::MakeNode(const std::string& name, const DataNode& description, Layer parentLayer) {
    std::unique_ptr<Node> node(new Node);
    node->_name = name;
    node->_tag = description.Get("tag", node->_tag);
    node->_isActive = description.Get("active", true);
    node->_position = description.Get("position", node->_position);
    node->_rotation = description.Get("rotation", node->_rotation);
    node->_scale = description.Get("scale", node->_scale);
    // The parent's layer is the starting point, and a "layer" entry is loaded over it.
    node->_layer = parentLayer;
    if (const DataNode* layer = description.Find("layer"))
        node->_layer.Load(*layer);

    for (const DataNode& component : description.Optional("components"))
        _unfilled.emplace_back(&node->Attach(TypeOf(component)), &component);
    for (const DataNode& child : description.Optional("children"))
        node->Adopt(MakeNode(child.Key(), child, node->_layer));
    return node;
}
