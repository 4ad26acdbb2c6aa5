#pragma once

#include "engine/core/Math.h"

#include <vector>

class DataNode;

/// A value that runs smoothly through keys without overshooting them, and holds still outside them. Two keys make a
/// straight line. In content: `[[time, value], ...]`, or one number for a constant.
class Curve {
public:
    Curve() = default;
    /// Keys are (time, value), in rising time.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    void Load(const DataNode& data);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().x; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> _keys;
};
