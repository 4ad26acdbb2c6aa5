#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

class Texture;

/// How a surface answers light: materials/<name>.yaml.
class Material {
public:
    static constexpr std::string_view FOLDER = "materials/", ENDING = ".yaml";

    enum class Modes {
        Lit,
        Cutout,   ///< Lit, with holes where the colour map is clear.
        Unlit,    ///< Its colours as they are.
        Blend,    ///< Unlit and see-through.
        Additive, ///< Unlit, added to what lies behind.
        Dissolve, ///< Laid over a renderer's own materials: eats them away from an edge that glows in Color.
    };

    std::string Name;
    Modes Mode = Modes::Lit;
    std::shared_ptr<const Texture> ColorMap;  ///< Alpha masks Gloss, or is opacity.
    std::shared_ptr<const Texture> NormalMap; ///< Alpha masks Glow.
    ::Color Color{1};
    float Tiling = 1;
    Vec2 Scroll{0}; ///< Texture widths a second.
    float Bump = 1;
    float Gloss = 0;
    float Metal = 0;
    float Glow = 0;
    bool TwoSided = false;
    float DissolveCutoff = 0; ///< From 0, whole, to 1, gone.

    static std::shared_ptr<Material> Load(const std::string& path);

    /// What a mesh without a material wears: its vertex colours, with a fine grain.
    static std::shared_ptr<const Material> Plain();

    /// Sets a parameter by name. There is one, "_DissolveCutoff"; any other raises an error.
    void SetFloat(std::string_view parameter, float value);

    bool IsLit() const { return Mode == Modes::Lit || Mode == Modes::Cutout || Mode == Modes::Dissolve; }
    bool IsSeeThrough() const { return Mode == Modes::Blend || Mode == Modes::Additive; }
};
