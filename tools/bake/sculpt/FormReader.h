#pragma once

#include "bake/sculpt/Setting.h"
#include "bake/sculpt/Shape.h"

namespace bake::sculpt {

/// The forms that one entry of a sculpt describes, and the least thickness among them.
struct Forms {
    std::vector<Shape::Part> Parts;
    float Thinnest = 1;
};

/// No parts when the entry is only a group.
Forms ReadForms(const DataNode& node, const Setting& setting);

} // namespace bake::sculpt
