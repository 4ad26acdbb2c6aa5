#pragma once

#include "bake/framework/Job.h"
#include "bake/image/Image.h"

namespace bake {

/// The Game Icons collection (CC BY 3.0), fetched with npm on first use and checked against its SHA-256.
class Drawings {
public:
    explicit Drawings(const Job& job);

    /// The drawing that a scalar names, centred in a square of which it fills a share, turned clockwise by degrees.
    Mask Draw(const DataNode& name, int size, float share, float turn) const;

private:
    std::map<std::string, std::string> _bodies;
};

} // namespace bake
