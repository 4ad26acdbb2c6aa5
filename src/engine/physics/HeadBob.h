#pragma once

#include "engine/core/Curve.h"

class Fields;

/// Sways a camera in time with the distance walked: from side to side once, and up and down twice, for two steps.
class HeadBob {
public:
    Curve Sway;    ///< One whole swing, from -1 to 1.
    Vec2 Range{0}; ///< Metres to the side and up.

    void Describe(Fields& fields);

    /// `interval` is the distance in which the curve's time grows by 1.
    void Setup(const Vec3& restPosition, float interval);

    /// The camera's local position after this frame's walk.
    Vec3 Advance(float speed);

private:
    Vec3 _restPosition{0};
    float _interval = 1;
    float _time = 0;
};
