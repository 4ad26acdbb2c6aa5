#pragma once

#include "engine/core/DataNode.h"
#include "engine/scene/Node.h"

/// Makes nodes and components from a description whose `extends` have all been resolved.
class TreeBuilder {
public:
    static std::unique_ptr<Node> Build(const std::string& name, const DataNode& description);

    /// The type that an entry of `components` names. "Type#2" is a second component of one type.
    static const ComponentType& TypeOf(const DataNode& entry);

private:
    std::unique_ptr<Node> MakeNode(const std::string& name, const DataNode& description, Layer parentLayer);

    /// Fields are filled once the whole tree stands, since they may refer to any part of it.
    std::vector<std::pair<Component*, const DataNode*>> _unfilled;
};
