/*
 * Reads a document's tree of entries into pieces made of shapes. `ReadEntry` lays an entry over
 * the part it uses and mirrors it if asked. `Enter` works out the setting that it passes on, and
 * `ReadRepeats` places each copy, reads its shape and goes down into the inner entries. Settings
 * are handed down by value, while the pieces gather in one shared list and are named by index.
 */
#include "bake/sculpt/PieceReader.h"

#include "bake/sculpt/FormReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr int DEEPEST_NESTING = 16;

// One list serves all entries, whatever their form, so a new key must be added here before it can
// be used.
void CheckKeys(const DataNode& node) {
    node.AllowKeys({"use",   "shapes", "piece",  "detail", "hangs",  "on",    "along", "bone",  "at",
                    "turn",  "scale",  "mirror", "flip",   "repeat", "paint", "blend", "girth", "ball",
                    "box",   "limb",   "ring",   "lathe",  "plate",  "web",   "round", "taper", "curve",
                    "thick", "sides",  "folds",  "both",   "edge",   "bend",  "carve", "keep",  "tint",
                    "fade",  "raise",  "hollow", "tatter", "rough"});
}

Mat4 Placement(const DataNode& node, Vec3 scale) {
    return Compose(node.Get("at", Vec3(0)), FromEuler(node.Get("turn", Vec3(0))), scale);
}

// The first match wins: an entry with both `tint` and `carve` tints.
Shape::Actions ActionOf(const DataNode& node) {
    if (node.Has("tint") || node.Has("raise"))
        return Shape::Actions::Tint;
    if (node.Get("carve", false))
        return Shape::Actions::Carve;
    return node.Get("keep", false) ? Shape::Actions::Keep : Shape::Actions::Add;
}

/// Walks the tree of one document.
class PieceReader {
public:
    PieceReader(const DataNode& document, Palette& palette) : _document(document), _palette(palette) {}

    std::vector<Piece> Read(const std::vector<Bone>& bones) {
        for (const DataNode& node : _document["pieces"])
            ReadEntry(node, {.Bones = &bones, .Piece = PieceNamed(node.Key())}, 0);
        // A piece with nothing added has no body to cut or tint. This waits until the whole tree
        // is read, since settings hold indices into the list.
        std::erase_if(_pieces, [](const Piece& piece) {
            return std::ranges::count(piece.Shapes, Shape::Actions::Add, &Shape::Action) == 0;
        });
        return std::move(_pieces);
    }

private:
    // Gives an index and not a reference, because the list may move when a later name adds to it.
    std::size_t PieceNamed(const std::string& name) {
        const auto index = std::ranges::find(_pieces, name, &Piece::Name) - _pieces.begin();
        if (index == std::ssize(_pieces))
            _pieces.push_back({.Name = name});
        return index;
    }

    /// An entry laid over the part that it uses; its own shapes follow the part's.
    DataNode WithPart(const DataNode& node) const {
        const DataNode* part = _document.Optional("parts").Find(node["use"].Text());
        if (!part)
            node.Fail("no part is called \"" + node["use"].Text() + "\"");
        DataNode merged = *part;
        for (const DataNode& value : node) {
            // Shapes of both are joined, while any other key of the entry replaces the part's. The
            // entry's `use` is left out, so a `use` left in the result is the part's own and is
            // followed next.
            if (value.Key() == "shapes" && merged.Has("shapes"))
                std::ranges::copy(value, std::back_inserter(merged.Find("shapes")->Items()));
            else if (value.Key() != "use")
                merged.Set(value.Key(), value);
        }
        return merged;
    }

    void ReadEntry(const DataNode& node, const Setting& outer, int depth) {
        CheckKeys(node);
        // Both parts and inner shapes count towards the depth, so a part that leads back to itself
        // ends here.
        if (depth == DEEPEST_NESTING)
            node.Fail("a part uses itself");
        if (node.Has("use"))
            return ReadEntry(WithPart(node), outer, depth + 1);

        const bool isFlipped = node.Get("flip", false);
        if (!isFlipped)
            ReadRepeats(node, Enter(node, outer), depth);
        // `flip` gives the mirrored copy alone, `mirror` gives both. The outer frame is mirrored
        // before the entry is placed, so its own `at` and `turn` are mirrored too; a mirror within
        // a mirror cancels out.
        if (isFlipped || node.Get("mirror", false)) {
            Setting mirrored = outer;
            mirrored.IsMirrored = !outer.IsMirrored;
            mirrored.Frame = glm::scale(outer.Frame, {-1, 1, 1});
            ReadRepeats(node, Enter(node, mirrored), depth);
        }
    }

    Setting Enter(const DataNode& node, Setting setting) {
        // `on` replaces the frame that was handed down, whereas `bone` changes the carrier and
        // leaves the frame alone.
        if (node.Has("on")) {
            setting.Carrier = setting.BoneOf(node["on"]);
            setting.Frame = node.Has("along") ? setting.FrameAlong(setting.Carrier, node["along"].As<float>())
                                              : setting.FrameOf(setting.Carrier);
        }
        if (node.Has("bone"))
            setting.Carrier = setting.BoneOf(node["bone"]);
        if (node.Has("piece"))
            setting.Piece = PieceNamed(node["piece"].Text());
        // This points into the node, which must live until the inner entries are read. A merged
        // node does, as it lasts for the whole call to `ReadEntry`.
        if (node.Has("paint"))
            setting.Paint = &node["paint"];
        // Girths multiply on the way down, while a blend replaces the outer one.
        setting.Girth *= node.Get("girth", 1.0f);
        setting.Blend = node.Get("blend", setting.Blend);

        Piece& piece = _pieces[setting.Piece];
        piece.Detail = node.Get("detail", piece.Detail);
        for (const DataNode& bone : node.Optional("hangs").OneOrMany())
            piece.HangsFrom.push_back(setting.BoneOf(bone));
        return setting;
    }

    void ReadRepeats(const DataNode& node, Setting setting, int depth) {
        const DataNode& repeat = node.Optional("repeat");
        repeat.AllowKeys({"count", "at", "turn", "scale"});
        Mat4 start = setting.Frame;
        Vec3 scale = node.Get("scale", Vec3(1));
        for (int copy = 0; copy < repeat.Get("count", 1); ++copy) {
            setting.Frame = start * Placement(node, scale);
            ReadShape(node, setting);
            for (const DataNode& inner : node.Optional("shapes"))
                ReadEntry(inner, setting, depth + 1);
            // The step builds up in `start` without the scale, which is kept apart so that it does
            // not shrink the spacing. With a step of 0.1 and a scale of 0.5, three copies stand at
            // 0, 0.1 and 0.2 with sizes 1, 0.5 and 0.25. With no `repeat` the loop runs once.
            start *= Placement(repeat, Vec3(1));
            scale *= repeat.Get("scale", Vec3(1));
        }
    }

    void ReadShape(const DataNode& node, const Setting& setting) {
        Forms forms = ReadForms(node, setting);
        // An entry without a form of its own merely groups its inner shapes.
        if (forms.Parts.empty())
            return;
        Shape shape;
        shape.Action = ActionOf(node);
        shape.Parts = std::move(forms.Parts);
        shape.Paint = PaintOf(node, setting, shape.Action);
        // A tint takes its softness from its own `fade` and ignores the blend that was handed
        // down.
        shape.Blend = shape.Action == Shape::Actions::Tint ? node.Get("fade", 0.0f) : setting.Blend;
        shape.Raise = node.Get("raise", 0.0f);
        shape.Hollow = node.Get("hollow", 0.0f);
        shape.Tatter = node.Get("tatter", 0.0f);
        const Vec2 rough = node.Get("rough", Vec2(0, 1));
        shape.Rough = rough.x;
        shape.RoughSize = rough.y;
        shape.Place(setting.Frame);

        Piece& piece = _pieces[setting.Piece];
        // Only added shapes can make a piece thinner here; for a hollow one its wall counts, not
        // its outer form.
        if (shape.Action == Shape::Actions::Add)
            piece.Thinnest = std::min(piece.Thinnest, shape.Hollow > 0 ? shape.Hollow : forms.Thinnest * shape.Unit());
        piece.Shapes.push_back(std::move(shape));
    }

    /// What is added takes its group's paint; what cuts or tints paints only when it says so itself.
    int PaintOf(const DataNode& node, const Setting& setting, Shape::Actions action) {
        if (action == Shape::Actions::Add && !setting.Paint)
            node.Fail("the shape has no paint");
        // A carving inside a painted group thus gets `NO_PAINT` unless its own node has `paint`,
        // and so does a `raise` without a `tint`.
        const DataNode* name = action == Shape::Actions::Add    ? setting.Paint
                               : action == Shape::Actions::Tint ? node.Find("tint")
                                                                : node.Find("paint");
        return name ? _palette.IndexOf(*name) : Shape::NO_PAINT;
    }

    const DataNode& _document;
    Palette& _palette;
    std::vector<Piece> _pieces;
};

} // namespace

std::vector<Piece> ReadPieces(const DataNode& document, const std::vector<Bone>& bones, Palette& palette) {
    return PieceReader(document, palette).Read(bones);
}

} // namespace bake::sculpt
