#pragma once

#include "engine/core/DataNode.h"

namespace bake::portrait {

/// One person: their colours, and the proportions and turn of the head that bend the shared features to them.
class Sitter {
public:
    /// Features are drawn on a square of this many units.
    static constexpr float SIDE = 400;

    Sitter(const DataNode& person, const DataNode& colors);

    /// A paint such as "skin", "hair-2", "cloth+1" or "#a04848".
    Vec3 ColorOf(const DataNode& paint) const;
    Vec3 ColorOf(const std::string& name) const;

    /// Where a point of a feature lies on the picture, from 0 to `SIDE`.
    Vec2 PlaceOnHead(Vec3 point) const;
    Vec2 PlaceOnBody(Vec3 point) const;

private:
    const DataNode& _person;
    const DataNode& _colors;
    float _width;
    float _length;
    float _jaw;
    float _nose;
};

/// A colour some steps lighter and warmer, or for negative steps darker and cooler.
Vec3 Toned(Vec3 color, float steps);

} // namespace bake::portrait
