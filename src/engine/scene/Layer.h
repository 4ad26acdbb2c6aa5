#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class DataNode;

/// One of the layers that config/layers.yaml lists. Cameras and physics choose nodes by it.
struct Layer {
    static constexpr int MAX_COUNT = 32;

    int Index = 0;

    /// Searches the list: keep the result rather than asking each frame.
    static Layer Named(std::string_view name);
    static const std::vector<std::string>& Names();

    void Load(const DataNode& data);
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: a name or a list of names.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    void Load(const DataNode& data);
    void Add(Layer layer) { Bits |= 1u << layer.Index; }
    bool Has(Layer layer) const { return (Bits >> layer.Index) & 1; }
};
