#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

/// A value that moves through evenly spaced points over the life of a layer.
struct Contour {
    std::vector<float> Points;

    bool IsSet() const { return !Points.empty(); }

    /// The value at `progress`, from 0 to 1, on straight lines: for levels.
    float LevelAt(float progress) const {
        const auto [from, to, share] = SpanAt(progress);
        return from + (to - from) * share;
    }

    /// The value at `progress`, moving by equal ratios: for frequencies.
    float FrequencyAt(float progress) const {
        const auto [from, to, share] = SpanAt(progress);
        return from == to ? from : from * std::pow(to / from, share);
    }

private:
    struct Span {
        float From, To, Share;
    };

    Span SpanAt(float progress) const {
        const size_t last = Points.size() - 1;
        const float place = progress * static_cast<float>(last);
        const size_t index = std::min(static_cast<size_t>(place), last);
        return {Points[index], Points[std::min(index + 1, last)], place - static_cast<float>(index)};
    }
};

} // namespace bake
