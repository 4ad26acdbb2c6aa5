#pragma once

#include "engine/assets/Mesh.h"

#include <array>
#include <span>

/// A floor plan of a room's soft shadows. The fixed geometry is turned into columns of slabs, through which rays run
/// to the fixed lights, so that drawing pays one texture read for the shadows of them all.
class ShadeMap {
public:
    static constexpr int SIZE = 160;

    struct Caster {
        const Mesh* Shape = nullptr;
        glm::mat4 ToWorld{1};
        bool operator==(const Caster&) const = default;
    };

    struct Light {
        glm::vec3 Position{};
        float Range = 0;
        bool operator==(const Light&) const = default;
    };

    ShadeMap(std::span<const Caster> casters, std::span<const Light> lights);

    /// SIZE rows along z. Red: the share of light that reaches the floor; green: the same at head height; blue: how
    /// little stands close by.
    std::vector<glm::u8vec4> Pixels() const;
    /// The scale (xy) and offset (zw) that take a world x and z to texture coordinates.
    glm::vec4 Transform() const;

private:
    using Column = std::uint32_t; ///< One bit for each slab that something stands in, lowest first.
    using Plan = std::vector<float>;

    using Triangle = std::array<glm::vec3, 3>; ///< In cells and slabs.

    static void AddTriangle(std::vector<Column>& columns, const Triangle& triangle);
    glm::vec3 ToGrid(const glm::vec3& world) const;
    float LightShare(const glm::vec3& from) const;
    bool IsClear(const glm::vec3& from, const glm::vec3& to) const;
    Plan FloorLight() const;
    Plan HeadLight() const;
    Plan Openness() const;

    glm::vec2 _origin{};
    float _cellSize = 1;
    std::vector<Column> _columns;
    std::vector<Light> _lights; ///< Positions in cells and slabs, ranges in cells.
};
