/*
 * Reads the keys of a curve and evaluates it as cubic Hermite pieces, each shaped by the slopes
 * that SlopeAt gives its two end keys.
 */
#include "engine/core/Curve.h"

#include "engine/core/DataNode.h"

#include <algorithm>

void Curve::Load(const DataNode& data) {
    if (data.IsScalar()) {
        _keys = {Vec2(0, data.As<float>())};
        return;
    }
    data.Read(_keys);
    if (std::ranges::adjacent_find(_keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != _keys.end())
        data.Fail("a curve's keys must rise in time");
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    const auto next = std::ranges::find_if(_keys, [time](Vec2 key) { return key.x > time; });
    if (next == _keys.begin() || next == _keys.end())
        return (next == _keys.end() ? _keys.back() : *next).y;

    const auto index = static_cast<std::size_t>(next - _keys.begin());
    const Vec2 from = _keys[index - 1];
    const float span = next->x - from.x;
    const float t = (time - from.x) / span;
    const float bend = span * t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
    return glm::mix(from.y, next->y, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(std::size_t key) const {
    const auto slopeAfter = [this](std::size_t i) {
        const Vec2 step = _keys[i + 1] - _keys[i];
        return step.y / step.x;
    };
    // The first and last keys have a piece on one side only, which then counts for both. At least
    // two keys are needed, and Evaluate calls this only between two.
    const float before = slopeAfter(key == 0 ? 0 : key - 1);
    const float after = slopeAfter(std::min(key, _keys.size() - 2));
    // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. At a peak, a
    // valley or a level piece the slope is 0, which prevents overshooting.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
