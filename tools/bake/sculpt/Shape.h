#pragma once

#include "bake/sculpt/Forms.h"

namespace bake::sculpt {

/// One stroke of the sculptor: forms placed in the model, and what they do to the piece made so far.
struct Shape {
    enum class Actions { Add, Carve, Keep, Tint };
    static constexpr int NO_PAINT = -1;

    /// A form and the bone that carries it. A limb has one for each of its stretches.
    struct Part {
        Form Body;
        int Bone = 0;
    };

    Actions Action = Actions::Add;
    std::vector<Part> Parts;
    int Paint = NO_PAINT;
    float Blend = 0;  // The width of the join; for a tint, of its fading rim.
    float Raise = 0;  // How far a tint lifts the surface, or sinks it.
    float Hollow = 0; // The wall that is left of a hollowed shape.
    float Tatter = 0; // How deeply the bottom is torn.
    float Rough = 0;  // The height of its lumps.
    float RoughSize = 1;

    /// Sets the matrix from the forms' space to the model's. Call it once the parts are there.
    void Place(const glm::mat4& toModel);
    float Distance(glm::vec3 point) const;
    float DistanceToPart(const Part& part, glm::vec3 point) const;
    const Bounds& Extent() const { return _extent; }
    /// How many metres of the model a unit of the forms is, at the least.
    float Unit() const { return _unit; }

private:
    glm::vec3 ToLocal(glm::vec3 point) const;

    glm::mat4 _toLocal{1};
    float _unit = 1;
    float _bottom = 0;
    Bounds _extent;
};

/// Shapes that melt into one surface. Separate pieces meet in crisp edges and move apart freely.
struct Piece {
    std::string Name;
    std::vector<Shape> Shapes;
    float Detail = 1;           // Its share of triangles and texels, for its size.
    float Thinnest = 1;         // The least thickness that must survive.
    std::vector<int> HangsFrom; // Cloth follows the nearest of these bones, and not those of its shapes.
};

} // namespace bake::sculpt
