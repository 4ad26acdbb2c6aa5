#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class DataNode;

/// The value at a share of the way through evenly spaced keys, of which there is at least one.
template <class T>
T AlongKeys(const std::vector<T>& keys, float share) {
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

/// Evenly spaced colours. In content: a list of them, or the name of one in config/palettes.yaml.
struct Gradient {
    std::vector<Color> Colors;

    void Load(const DataNode& data);
    Color At(float share) const { return Colors.empty() ? Color(1) : AlongKeys(Colors, share); }
};

/// Gives the effects on and under its node their colours, from the hot core (0) to the dark fringe (1), so that one
/// shape of effect serves every element.
class Palette : public Component {
public:
    static constexpr float MAIN = 0.5f;

    Gradient Element;

    void Describe(Fields& fields) override;

    /// The nearest palette on or above a node; white without one.
    static Gradient Above(Node& node);
};
