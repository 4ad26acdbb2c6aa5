#pragma once

#include "engine/core/DataNode.h"

#include <map>
#include <set>

/// Finds the text of templates and resolves it: bases are laid under what extends them, repeated children are counted
/// out, and a field written straight on a node goes to the component that has it.
class Descriptions {
public:
    /// As it is written; null when there is no such template.
    const DataNode* FindWritten(const std::string& name);
    std::vector<std::string> List(std::string_view folder);

    const DataNode& Resolved(const std::string& name);
    DataNode Resolve(const DataNode& written);

private:
    void ReadSetsIn(const std::string& folder);
    void Apply(DataNode& node, const DataNode& written);
    void ApplyBase(DataNode& node, const DataNode& name);
    void ApplyChildren(DataNode& children, const DataNode& written);
    void ApplyChild(DataNode& children, const std::string& name, const DataNode& written);

    std::map<std::string, DataNode> _written;
    std::map<std::string, DataNode> _resolved;
    std::set<std::string> _foldersRead;
    std::set<std::string> _resolving;
};
