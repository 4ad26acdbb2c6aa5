#pragma once

#include "bake/sound/Synthesizer.h"
#include "engine/core/DataNode.h"

#include <map>
#include <string>

namespace bake {

/// Reads sound files into recipes. A preset can be used by everything that is read after it.
class RecipeBook {
public:
    void Read(const DataNode& file);

    /// By their names within the file: "Select", "Brute/Hit".
    const std::map<std::string, Recipe>& Recipes() const { return _recipes; }

private:
    void ReadSound(const DataNode& sound, const DataNode& file);
    void ReadFamily(const DataNode& family, const DataNode& file);
    Layer ReadLayer(const DataNode& data) const;
    void Adjust(Layer& layer, const DataNode& data) const;
    void ReadSource(Layer& layer, const DataNode& data) const;

    std::map<std::string, Layer> _presets;
    std::map<std::string, Recipe> _recipes;
};

} // namespace bake
