#pragma once

#include "engine/core/DataNode.h"
#include "engine/scene/Node.h"

/// The trees of nodes that content/templates describes, each built once and then copied. See docs/content.md.
class Templates {
public:
    /// By its path from the templates folder, without the ending: "Enemies/Brute". The tree is outside the scene: its
    /// components can be read but get no callbacks.
    static const Node& Get(const std::string& name);
    static bool Exists(const std::string& name);

    /// The templates in and below a folder ("Enemies/"), by their whole names, but for the abstract ones.
    static std::vector<std::string> List(std::string_view folder);

    /// Builds a tree that is not kept, such as a scene's.
    static std::unique_ptr<Node> Build(const std::string& name, const DataNode& data);

    static void Clear();
};
