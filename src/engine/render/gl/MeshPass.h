#pragma once

#include "engine/assets/Texture.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shader.h"

#include <map>
#include <utility>

/// Draws the meshes of one view: the solid ones from front to back, then the sky, then the see-through ones from back
/// to front. Each patch is lit by just the lamps that reach it.
class MeshPass {
public:
    /// A software driver works on one stretch of triangles while it is handed the next, if it is told where they end.
    explicit MeshPass(bool flushesOften);

    /// Which of the meshes a Draw takes; the sky goes with the solid ones.
    enum class Parts { All, Solid, SeeThrough };

    void Draw(std::span<const MeshInstance> instances, const View& view, const Lighting& lighting, bool drawsSky,
              Parts parts = Parts::All);

    /// Has the next Draw build every program and try each once, out of sight, in the states it is drawn in. A software
    /// driver compiles a program for each state the first time it meets it, which would otherwise stall a frame of
    /// play.
    void CompileAhead() { _compilesAhead = true; }

    /// How many triangles have been handed to the driver since the last call.
    int TakeTriangleCount() { return std::exchange(_triangles, 0); }

private:
    struct Item {
        const MeshInstance* Instance = nullptr;
        const Mesh::Patch* Patch = nullptr;
        Extent Bounds;
        float Order = 0; ///< The solid ones are drawn from the lowest, the see-through ones from the highest.
    };

    enum class Variant { Unlit, Lit, Floor, Discarding };

    struct Program {
        std::unique_ptr<Shader> Code;
        bool KnowsView = false;
    };

    void Gather(std::span<const MeshInstance> instances);
    void DrawOutOfSight(const Item& item);
    void DrawItem(const Item& item);
    void DrawSky();
    Shader& UseLit(const Item& item);
    void GatherLamps(const Extent& bounds);
    void SetLamps(Shader& shader, int slots);
    Shader& Use(Variant variant, int lampSlots = 0);
    void SetView(Shader& shader) const;
    void SetSurface(Shader& shader, const MeshInstance& instance) const;

    bool _flushesOften;
    bool _compilesAhead = false;
    int _triangles = 0;
    int _trianglesAtFlush = 0;
    const View* _view = nullptr;
    const Lighting* _lighting = nullptr;
    std::vector<Item> _solid;
    std::vector<Item> _seeThrough;
    std::vector<std::pair<float, const Lighting::Lamp*>> _reaching;
    std::map<std::pair<Variant, int>, Program> _programs; ///< By the number of lamp slots, too.
    std::unique_ptr<Shader> _sky;
    std::shared_ptr<const Material> _plain;
    Texture _white;
    Texture _flat;
};
