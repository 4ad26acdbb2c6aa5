#pragma once

#include "bake/sculpt/Paint.h"
#include "engine/core/DataNode.h"

#include <vector>

namespace bake::sculpt {

/// The paints that a sculpt uses, read from its `palette` as they are asked for.
class Palette {
public:
    explicit Palette(const DataNode& section) : _section(section) {}

    int IndexOf(const DataNode& name);
    const std::vector<Paint>& Paints() const { return _paints; }

private:
    DataNode Resolve(const DataNode& name, int depth) const;

    const DataNode& _section;
    std::vector<std::string> _names;
    std::vector<Paint> _paints;
};

} // namespace bake::sculpt
