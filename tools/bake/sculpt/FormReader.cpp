/*
 * Turns one entry of a sculpt into distance forms, each tied to a bone. The key that is present
 * picks the form: limbs and webs read a path of places and may yield several parts with different
 * bones, while the others yield a single part on the setting's carrier. Places named by bone are
 * brought into the setting's frame first, so all the points of a path share one space.
 */
#include "bake/sculpt/FormReader.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr int CURVE_STEPS = 4;
constexpr float SHEET = 0.016f;

/// A spline through points, with `CURVE_STEPS` stretches in place of each.
template <class Point>
std::vector<Point> Curved(const std::vector<Point>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // Indices past either end repeat the end point, so the curve starts and stops exactly on the
    // given points. Three points yield nine, with every fourth one an original.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Point> curve;
    for (int step = 0; step <= last * CURVE_STEPS; ++step) {
        const int from = step / CURVE_STEPS;
        const float share = static_cast<float>(step % CURVE_STEPS) / CURVE_STEPS;
        curve.push_back(glm::catmullRom(at(from - 1), at(from), at(from + 1), at(from + 2), share));
    }
    return curve;
}

/// Points with a radius, and the bone of each.
struct Path {
    std::vector<Vec4> Points;
    std::vector<int> Bones;
};

/// Where [x, y, z], [Bone], [Bone, share of its length] or [Bone, x, y, z] lies in the setting's frame.
Vec3 ReadPlace(std::span<const DataNode> words, const Setting& setting, const DataNode& where) {
    const auto vector = [](std::span<const DataNode> xyz) {
        return Vec3(xyz[0].As<float>(), xyz[1].As<float>(), xyz[2].As<float>());
    };
    if (words.size() == 3)
        return vector(words);
    if (words.empty() || words.size() > 4)
        where.Fail("expected x, y, z; or a bone, alone or with a share of its length or with x, y, z");
    const int bone = setting.BoneOf(words[0]);
    // Two words slide along the bone by a share. One or four words start from the bone's own
    // frame, four adding an offset within it.
    const Mat4 frame = words.size() == 2 ? setting.FrameAlong(bone, words[1].As<float>()) : setting.FrameOf(bone);
    return glm::inverse(setting.Frame) * frame * Vec4(words.size() == 4 ? vector(words.subspan(1)) : Vec3(0), 1);
}

/// Reads at least `fewest` places, each followed by a radius when `hasRadii`.
Path ReadPath(const DataNode& list, const Setting& setting, std::size_t fewest, bool hasRadii) {
    if (list.Size() < fewest)
        list.Fail("too few points");
    Path path;
    for (const DataNode& point : list) {
        // The radius is the last item and is left out of the words, so [Bone, 0.1] counts as one
        // word and [0, 1, 0, 0.1] as three.
        const auto words = std::span(&point.At(0), point.Size() - (hasRadii ? 1 : 0));
        const float radius = hasRadii ? point.Items().back().As<float>() * setting.Girth : 0;
        path.Points.emplace_back(ReadPlace(words, setting, point), radius);
        // ReadPlace has already refused an empty list, so the first word exists here. Bare
        // coordinates name no bone and fall to the carrier.
        path.Bones.push_back(words.size() == 3 ? setting.Carrier : setting.BoneOf(words[0]));
    }
    return path;
}

Forms ReadLimb(const DataNode& node, const Setting& setting) {
    const Path path = ReadPath(node["limb"], setting, 2, true);
    const bool isCurved = node.Get("curve", false);
    const std::vector<Vec4> points = isCurved ? Curved(path.Points) : path.Points;
    Forms forms{{}, 0};
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec4 &from = points[index], &to = points[index + 1];
        // A stretch moves with the bone of the point it starts from. On a curve, stretches 4 to 7
        // all belong to point 1.
        forms.Parts.push_back({Limb(from, to), path.Bones[isCurved ? index / CURVE_STEPS : index]});
        forms.Thinnest = std::max({forms.Thinnest, from.w, to.w});
    }
    return forms;
}

Forms ReadWeb(const DataNode& node, const Setting& setting) {
    const Path path = ReadPath(node["web"], setting, 3, false);
    Forms forms{{}, node.Get("thick", SHEET)};
    for (std::size_t index = 1; index + 1 < path.Points.size(); ++index) {
        // Triangles fan out from the first point, so five points make three, each carried by the
        // bone of its middle point.
        const Web web{{path.Points[0], path.Points[index], path.Points[index + 1]}, forms.Thinnest};
        forms.Parts.push_back({web, path.Bones[index]});
    }
    return forms;
}

std::vector<Vec2> ReadOutline(const DataNode& node, const DataNode& list, bool isTwinned) {
    if (list.Size() < 2)
        list.Fail("too few points");
    std::vector<Vec2> outline = list.As<std::vector<Vec2>>();
    if (node.Get("curve", false))
        outline = Curved(outline);
    // The mirrored half is added backwards so that the outline runs on without crossing itself:
    // (1, 0), (2, 3) is followed by (-2, 3), (-1, 0). Curving comes earlier, so the spline never
    // bends across the axis.
    for (std::size_t corner = isTwinned ? outline.size() : 0; corner-- > 0;)
        outline.push_back(outline[corner] * Vec2(-1, 1));
    return outline;
}

Folds ReadFolds(const DataNode& node) {
    const Vec2 folds = node.Get("folds", Vec2(0));
    return {folds.x, folds.y};
}

} // namespace

// Keys are tried in a fixed order and the first one found decides, so an entry with both a limb
// and a ball is read as a limb.
Forms ReadForms(const DataNode& node, const Setting& setting) {
    const auto single = [&](Form form, float thinnest) {
        return Forms{{{std::move(form), setting.Carrier}}, thinnest};
    };
    const auto least = [](Vec3 size) { return std::min({size.x, size.y, size.z}); };
    if (node.Has("limb"))
        return ReadLimb(node, setting);
    if (node.Has("web"))
        return ReadWeb(node, setting);
    if (node.Has("ball")) {
        const Vec3 radii = node["ball"].As<Vec3>() * setting.Girth;
        return single(Ball{radii}, least(radii));
    }
    if (node.Has("box")) {
        const Vec3 half = node["box"].As<Vec3>();
        // Box sizes are halves, so the thickness is twice the least of them. Unlike a ball's
        // radii, they are not scaled by girth.
        return single(Box{half, node.Get("round", least(half) / 4), node.Get("taper", 1.0f)}, 2 * least(half));
    }
    if (node.Has("ring")) {
        const Vec2 ring = node["ring"].As<Vec2>();
        return single(Ring{ring.x, ring.y}, ring.y);
    }
    if (node.Has("lathe")) {
        const float wall = node.Get("thick", 0.0f);
        // Without a wall the outline is twinned, which must match Lathe::Distance, where a wall of
        // 0 means a closed outline.
        const Lathe lathe{ReadOutline(node, node["lathe"], wall == 0), wall, node.Get("sides", 0), ReadFolds(node)};
        return single(lathe, wall > 0 ? wall : 1);
    }
    if (node.Has("plate")) {
        const Plate plate{ReadOutline(node, node["plate"], node.Get("both", false)), node.Get("thick", SHEET),
                          node.Get("edge", 0.0f), node.Get("bend", Vec2(0)), ReadFolds(node)};
        // A ground edge is thinner than the sheet, so half the thickness is reported.
        return single(plate, plate.Edge > 0 ? plate.Thickness / 2 : plate.Thickness);
    }
    return {};
}

} // namespace bake::sculpt
