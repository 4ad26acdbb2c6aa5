/*
 * Maps layer names from the config file to numbers, and lists of names to masks. Names holds the
 * one shared list, and both ways of looking up a layer go through FindLayer, differing only in how
 * they report a failure.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* LAYERS_FILE = "config/layers.yaml";

std::vector<std::string> LoadNames() {
    const DataNode file = Assets::ReadData(LAYERS_FILE);
    if (file["layers"].Size() > Layer::MAX_COUNT)
        file["layers"].Fail("too many layers");
    return file["layers"].As<std::vector<std::string>>();
}

std::optional<Layer> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(Layer::Names(), name);
    if (found == Layer::Names().end())
        return std::nullopt;
    // A layer's number is its position in the file, so the third name is 2 and reordering the file
    // renumbers layers.
    return Layer{static_cast<int>(found - Layer::Names().begin())};
}

} // namespace

const std::vector<std::string>& Layer::Names() {
    // Read at the first call and kept; if reading throws, the next call tries again.
    static const std::vector<std::string> names = LoadNames();
    return names;
}

Layer Layer::Named(std::string_view name) {
    if (const auto layer = FindLayer(name))
        return *layer;
    throw ContentError(fmt::format("{}: the layer \"{}\" is missing", LAYERS_FILE, name));
}

void Layer::Load(const DataNode& data) {
    const auto layer = FindLayer(data.Text());
    if (!layer)
        data.Fail(fmt::format("unknown layer \"{}\"", data.Text()));
    *this = *layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask.Add(Layer::Named(name));
    return mask;
}

void LayerMask::Load(const DataNode& data) {
    // Loading replaces the earlier mask instead of adding to it.
    Bits = 0;
    for (const DataNode& name : data.OneOrMany()) {
        Layer layer;
        layer.Load(name);
        Add(layer);
    }
}
