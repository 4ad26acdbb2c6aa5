/*
 * Turns a paint entry of a recipe into finished coating settings. A list is narrowed by chance
 * first, and a name is then looked up among the shared paints. `from` recurses, so the result
 * starts as the base paint and takes over just the keys written on top.
 */
#include "bake/solid/Paint.h"

namespace bake::solid {

Paint Paint::Read(const Value& paint, const DataNode& paints, const Scope& scope) {
    const Value chosen = paint.Pick();
    if (chosen.Node().IsScalar() && !paints.Has(chosen.Text()))
        chosen.Node().Fail("there is no paint \"" + chosen.Text() + "\"");
    // A shared paint is read in the caller's scope, so its formulas see the parameters of the
    // place that uses it.
    const Value recipe = chosen.Node().IsScalar() ? Value(paints[chosen.Text()], scope) : chosen;
    recipe.Node().AllowKeys({"from", "material", "tile", "grain", "color", "gloss", "glow", "metal", "vary", "mottle"});

    Paint result = recipe.Has("from") ? Read(recipe["from"], paints, scope) : Paint();
    if (recipe.Has("material"))
        result.Material = recipe["material"].Text();
    if (recipe.Has("color"))
        result.Tint = ReadTint(recipe["color"]);
    result.Tile = recipe.Get("tile", result.Tile);
    result.FollowsGrain = recipe.Get("grain", result.FollowsGrain) != 0;
    result.Finish = {recipe.Get("gloss", result.Finish.x), recipe.Get("glow", result.Finish.y),
                     recipe.Get("metal", result.Finish.z)};
    result.Vary = recipe.Get("vary", result.Vary);
    result.Mottle = recipe.Get("mottle", result.Mottle);
    return result;
}

Vec3 ReadTint(const Value& color) {
    constexpr float GAMMA = 2.2f;
    // A channel of 0.5 becomes about 0.22.
    return glm::pow(Vec3(color.Pick().Node().As<Color>()), Vec3(GAMMA));
}

} // namespace bake::solid
