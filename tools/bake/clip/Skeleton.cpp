/*
 * Builds the bone list from data and finds bones in it by name, side or parent. Positions add up
 * from parent to child, so a parent has to be listed before its children.
 */
#include "bake/clip/Skeleton.h"

#include <algorithm>

namespace bake {

std::vector<Bone> ReadSkeleton(const DataNode& section) {
    std::vector<Bone> bones;
    const auto add = [&](const std::string& name, int parent, Vec3 offset) {
        bones.push_back({name, parent, parent == Bone::NONE ? offset : bones[parent].Position + offset});
    };
    for (const DataNode& node : section) {
        node.AllowKeys({"from", "at"});
        const std::string& name = node.Key();
        const int parent = node.Has("from") ? BoneNamed(bones, node["from"].Text(), node) : Bone::NONE;
        const Vec3 offset = node.Get("at", Vec3(0));
        add(name, parent, offset);

        const std::string twin = name.substr(0, name.size() - 1) + 'L';
        // The twin hangs from the parent's twin, or from the parent itself in the middle of the
        // body, with x negated: an offset of 0.2 becomes -0.2. A left bone that the section lists
        // itself is not generated.
        if (name.ends_with('R') && !section.Has(twin))
            add(twin, parent == Bone::NONE ? parent : TwinOf(bones, parent), offset * Vec3(-1, 1, 1));
    }
    return bones;
}

int BoneNamed(const std::vector<Bone>& bones, const std::string& name, const DataNode& where) {
    const int bone = FindBone(bones, name);
    if (bone == Bone::NONE)
        where.Fail("no bone is called \"" + name + "\"");
    return bone;
}

int TwinOf(const std::vector<Bone>& bones, int bone) {
    std::string name = bones[bone].Name;
    if (name.ends_with('R') || name.ends_with('L'))
        name.back() = name.ends_with('R') ? 'L' : 'R';
    // A name that ends in R or L by chance finds no counterpart, and the bone counts as its own
    // twin.
    const int twin = FindBone(bones, name);
    return twin == Bone::NONE ? bone : twin;
}

Vec3 SpanOf(const std::vector<Bone>& bones, int bone) {
    // The first child in list order decides where a bone has several.
    const auto child = std::ranges::find(bones, bone, &Bone::Parent);
    return child == bones.end() ? Vec3(0) : child->Position - bones[bone].Position;
}

} // namespace bake
