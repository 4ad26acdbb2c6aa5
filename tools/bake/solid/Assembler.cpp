/*
 * Builds a surface from recipe nodes by recursion: a list splits into entries, an entry into
 * copies, and a copy is a nested list, a used part or a primitive. Copies and used parts open a
 * scope inside the one around them, and paint is handed down until an entry sets its own. The
 * stored paints, the next group number and the nesting depth are shared by the whole recursion.
 * Faces point at the stored paints, so the assembler must outlive the surfaces for as long as
 * their coats are read.
 */
#include "bake/solid/Assembler.h"

#include "bake/solid/Expression.h"
#include "bake/solid/Modifiers.h"
#include "bake/solid/Shapes.h"

#include <stdexcept>

namespace bake::solid {
namespace {

constexpr int DEEPEST_NESTING = 24;

// One list serves entries of every kind, so a key newly read by any step has to be added here too.
void CheckKeys(const DataNode& entry) {
    // clang-format off
    entry.AllowKeys({
        "box", "sheet", "wall", "arch", "rock", "cylinder", "ball", "lathe", "loft", "tube", "ring", "extrude",
        "shapes", "use", "with", "params", "if", "variants", "ao", "ground",
        "bevel", "cell", "opening", "depth", "closed", "thickness", "stones", "detail", "sides", "segments", "arc",
        "flutes", "smooth", "radius", "flatten", "symmetric", "edge", "crease",
        "paint", "edgePaint", "color", "stain", "shade", "ghost",
        "omit", "buried", "flip", "twoSided", "centered", "taper", "warp", "twist", "bend", "rough", "scale", "turn", "at",
        "repeat", "grid", "around", "scatter", "places", "along", "every", "mirror"});
    // clang-format on
}

} // namespace

Surface Assembler::Build(const DataNode& part, Scope& scope, const Paint& paint) {
    if (part.IsList())
        return BuildList(Value(part, scope), scope, paint);
    // Bound here, where what the user gave is known, and seen as given by the copies further in.
    scope.SetDefaults(part.Optional("params"));
    // With "params" left in, BuildCopy would bind the same defaults again in the scope of each
    // copy.
    DataNode body = part;
    body.Remove("params");
    return BuildEntry(body, scope, paint);
}

Surface Assembler::BuildList(const Value& shapes, const Scope& scope, const Paint& paint) {
    Surface surface;
    for (const Value& entry : shapes.Items())
        surface.Append(BuildEntry(entry.Node(), scope, paint));
    return surface;
}

Surface Assembler::BuildEntry(const DataNode& entry, const Scope& scope, const Paint& paint) {
    CheckKeys(entry);
    const Value shape(entry, scope);
    // No value means that the entry does not repeat: it is built once, without i, j, n and t. An
    // empty list builds nothing. The copies are read in the outer scope, so they cannot depend on
    // those four names.
    const std::optional<std::vector<Copy>> copies = ReadCopies(shape, scope.Chance());
    const auto count = static_cast<float>(copies ? copies->size() : 1);
    Surface surface;
    float index = 0;
    for (const Copy& copy : copies.value_or(std::vector<Copy>(1))) {
        Scope inner(&scope);
        if (copies) {
            inner.Set("i", static_cast<float>(copy.Column));
            inner.Set("j", static_cast<float>(copy.Row));
            inner.Set("n", count);
            // Runs from 0 to 1 over the copies: five of them get 0, 0.25, 0.5, 0.75 and 1. A
            // single copy gets 0, as the divisor is held at 1 or more.
            inner.Set("t", index++ / std::max(count - 1, 1.0f));
        }
        Surface one = BuildCopy(entry, inner, paint);
        // The entry's own placement has been applied in BuildCopy, so this moves the finished
        // copy. Mirroring follows once all copies are together.
        one.Transform(copy.Placement);
        surface.Append(one);
    }
    Mirror(surface, shape);
    return surface;
}

Surface Assembler::BuildCopy(const DataNode& entry, Scope& scope, const Paint& inherited) {
    // Defaults come before anything is read from the entry, so that its expressions can use them.
    scope.SetDefaults(entry.Optional("params"));
    const Value shape(entry, scope);
    // Tested for each copy, after i, j, n and t are set, so a condition can leave out single
    // copies.
    if (shape.Get("if", 1) == 0)
        return {};
    // A paint of its own replaces the inherited one whole, while "color" changes just the tint and
    // keeps the rest.
    Paint paint = shape.Has("paint") ? Paint::Read(shape["paint"], _recipes.Optional("paints"), scope) : inherited;
    if (shape.Has("color"))
        paint.Tint = ReadTint(shape["color"]);

    // With several of these keys present, "shapes" wins over "use", and "use" over a primitive.
    Surface surface = shape.Has("shapes") ? BuildList(shape["shapes"], scope, paint)
                      : shape.Has("use")  ? BuildPart(shape, scope, paint)
                                          : BuildPrimitive(shape, scope, paint);
    // Stains and shades look at corner positions after deforming but before placing. Their
    // patterns thus follow the bent shape in its own space and travel with it wherever it is put.
    Deform(surface, shape, scope.Chance());
    for (const DataNode& stain : entry.Optional("stain"))
        Stain(surface, stain, scope);
    if (shape.Has("shade"))
        surface.ForEachCorner(
            [shade = shape["shade"]](Corner& corner) { corner.Color *= shade.VectorAt(corner.Position); });
    if (shape.Flag("ghost"))
        for (Face& face : surface.Faces)
            face.IsGhost = true;
    Place(surface, shape);
    return surface;
}

Surface Assembler::BuildPart(const Value& entry, const Scope& scope, const Paint& paint) {
    const Value name = entry["use"].Pick();
    const DataNode* part = _recipes.Optional("parts").Find(name.Text());
    // A part hides a model of the same name.
    part = part ? part : _recipes.Optional("models").Find(name.Text());
    if (!part)
        name.Node().Fail("there is no part or model \"" + name.Text() + "\"");
    // Parts can use each other, so a circle shows only as depth: 24 levels pass and the next one
    // fails.
    if (++_depth > DEEPEST_NESTING)
        name.Node().Fail("\"" + name.Text() + "\" uses itself without end");
    Scope inner(&scope);
    // The given values are set before Build binds the part's defaults in the same scope, so that
    // Build can tell what was given.
    if (entry.Has("with"))
        inner.SetAll(entry["with"]);
    Surface surface = Build(*part, inner, paint);
    --_depth;
    return surface;
}

Surface Assembler::BuildPrimitive(const Value& entry, const Scope& scope, const Paint& paint) try {
    const ShapeKind* kind = FindShapeKind(entry.Node());
    if (!kind)
        entry.Node().Fail("expected a shape, \"shapes\" or \"use\"");
    // The paint passed in may be a local of BuildCopy, while faces keep a pointer to theirs, so it
    // is copied into the assembler. The container must not move its elements as it grows, because
    // this reference is still used after the next one is added.
    const Paint& kept = _paints.emplace_back(paint);
    const Paint& edgePaint =
        entry.Has("edgePaint")
            ? _paints.emplace_back(Paint::Read(entry["edgePaint"], _recipes.Optional("paints"), scope))
            : kept;
    const float crease = entry.Get("crease", kind->Crease);
    Surface surface;
    for (Surface& piece : kind->Make(entry, paint.Tile, scope.Chance())) {
        Coat(piece, kept, edgePaint, scope.Chance());
        // Group numbers start afresh in each piece and are shifted past those in use. If the next
        // free one is 4, the groups 0, 1, 0 become 4, 5, 4, and 6 is free. The start is kept apart
        // because _nextGroup grows inside the loop.
        const int firstGroup = _nextGroup;
        for (Face& face : piece.Faces) {
            face.CreaseDegrees = crease;
            face.Group += firstGroup;
            _nextGroup = std::max(_nextGroup, face.Group + 1);
        }
        surface.Append(piece);
    }
    // An invalid argument thrown while building is reported below as a failure of this entry, so
    // makers need not know the document.
    return surface;
} catch (const std::invalid_argument& error) {
    entry.Node().Fail(error.what());
}

void Assembler::Coat(Surface& piece, const Paint& paint, const Paint& edgePaint, RandomGenerator& chance) {
    constexpr float CLOUDS_ACROSS = 3;
    const auto bounds = piece.Bounds();
    // Cloud size follows the piece's diagonal, so small and large pieces both show about three
    // clouds.
    const float cloudSize = glm::distance(bounds[0], bounds[1]) / CLOUDS_ACROSS;
    // Drawn once for the piece, so that its faces share one brightness and differ from the next
    // piece. Both draws happen even if the paint does not use them, so a change of paint leaves
    // later random values alone.
    const float variation = chance.Range(-1.0f, 1.0f);
    const Vec3 origin = chance.InsideUnitSphere() * 20.0f;
    for (Face& face : piece.Faces) {
        face.Coat = face.IsEdge ? &edgePaint : &paint;
        for (Corner& corner : face.Corners) {
            const Vec3 p = corner.Position / cloudSize + origin;
            const float cloud = face.Coat->Mottle > 0 ? face.Coat->Mottle * Noise(p.x, p.y, p.z) : 0;
            // With Vary 0.1, a variation of -0.5 and no cloud, the tint is multiplied by 0.95.
            corner.Color = face.Coat->Tint * (1 + face.Coat->Vary * variation + cloud);
            corner.Finish = face.Coat->Finish;
            corner.Grain += face.Coat->FollowsGrain ? Vec2(origin) : Vec2(0);
        }
    }
}

void Assembler::Stain(Surface& surface, const DataNode& stain, const Scope& scope) {
    DataNode key = stain;
    // A stain's key names the paint or colour and its value the amount. Here the key becomes the
    // text of a node, so that it can be read like other values.
    key.SetText(stain.Key());
    const Value with(key, scope);
    const bool isColor = with.Node().IsScalar() && with.Text().starts_with('#');
    // A bare colour leaves the rest of the paint at its defaults, so the stain also pulls the
    // finish towards the default one.
    const Paint paint = isColor ? Paint{.Tint = ReadTint(with)} : Paint::Read(with, _recipes.Optional("paints"), scope);
    surface.ForEachCorner([&, amount = Value(stain, scope)](Corner& corner) {
        // The amount is worked out at each corner, so a stain can fade across a surface. A share
        // of 0.25 moves colour and finish a quarter of the way, and later stains work on the
        // result of earlier ones.
        const float share = amount.VectorAt(corner.Position).x;
        corner.Color = Lerp(corner.Color, paint.Tint, share);
        corner.Finish = Lerp(corner.Finish, paint.Finish, share);
    });
}

} // namespace bake::solid
