/*
 * Each template's tree is built at its first request and kept under its full name, so later calls
 * return the same root.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/Descriptions.h"
#include "engine/scene/TreeBuilder.h"

#include <unordered_map>

namespace {

Descriptions descriptions;
std::unordered_map<std::string, std::unique_ptr<Node>> built;

} // namespace

const Node& Templates::Get(const std::string& name) {
    std::unique_ptr<Node>& root = built[name];
    // Also true after a build that threw, so the next call tries again. "Enemies/Brute" gives a
    // root named "Brute"; without a slash, npos + 1 wraps to 0 and the whole name is used.
    if (!root)
        root = TreeBuilder::Build(name.substr(name.rfind('/') + 1), descriptions.Resolved(name));
    return *root;
}

bool Templates::Exists(const std::string& name) {
    return descriptions.FindWritten(name) != nullptr;
}

std::vector<std::string> Templates::List(std::string_view folder) {
    return descriptions.List(folder);
}

std::unique_ptr<Node> Templates::Build(const std::string& name, const DataNode& data) {
    return TreeBuilder::Build(name, descriptions.Resolve(data));
}

void Templates::Clear() {
    // References handed out by Get end here.
    built.clear();
    descriptions = {};
}
