/*
 * Reads what a document asks of a bone, and mirrors, adds and blends such gestures. Reading is
 * where one entry may become two, the right bone as written and its twin mirrored.
 */
#include "bake/clip/Gesture.h"

#include "bake/clip/Skeleton.h"

namespace bake {
namespace {

// Mirroring across the plane x = 0 flips sideways places, but keeps turns about x and flips the
// other two: a turn of (10, 20, 30) becomes (10, -20, -30).
constexpr Vec3 MIRROR_PLACE{-1, 1, 1};
constexpr Vec3 MIRROR_TURN{1, -1, -1};

// Value and weight are blended alike, so their ratio holds when one side is absent: a quarter of
// the way from nothing to v gives v / 4 with weight 0.25, still v once divided.
Partial Mixed(const Partial& from, const Partial& to, float share) {
    return {glm::mix(from.Weighted, to.Weighted, share), glm::mix(from.Weight, to.Weight, share)};
}

BoneGesture Read(const DataNode& node, const std::vector<Bone>& bones) {
    if (!node.IsMap())
        return {.Turn = node.As<Vec3>()};
    // The weight follows from the key being there, so a target of zero still counts.
    const auto partial = [&](const char* key) { return Partial{node.Get(key, Vec3(0)), node.Has(key) ? 1.0f : 0.0f}; };
    BoneGesture gesture{.Turn = node.Get("turn", Vec3(0)),
                        .Move = node.Get("move", Vec3(0)),
                        .Scale = node.Get("scale", Vec3(1)),
                        .Aim = partial("aim"),
                        .Reach = partial("reach"),
                        .Step = partial("step"),
                        .Of = node.Has("of") ? BoneNamed(bones, node["of"].Text(), node) : Bone::NONE};
    if (node.Has("step"))
        gesture.Aim.Weight = 1; // A planted foot stays flat.
    return gesture;
}

} // namespace

BoneGesture BoneGesture::Mirrored(const std::vector<Bone>& bones) const {
    return {Turn * MIRROR_TURN,
            Move * MIRROR_PLACE,
            Scale,
            {Aim.Weighted * MIRROR_TURN, Aim.Weight},
            {Reach.Weighted * MIRROR_PLACE, Reach.Weight},
            {Step.Weighted * MIRROR_PLACE, Step.Weight},
            Of == Bone::NONE ? Of : TwinOf(bones, Of)};
}

void BoneGesture::Add(const BoneGesture& other, float share) {
    Turn += other.Turn * share;
    Move += other.Move * share;
    // Scales add up by their distance from 1: a scale of 1.2 at half share adds 0.1. Aim, reach
    // and step are left as they were.
    Scale += (other.Scale - 1.0f) * share;
}

BoneGesture BoneGesture::Mix(const BoneGesture& from, const BoneGesture& to, float share) {
    return {glm::mix(from.Turn, to.Turn, share),    glm::mix(from.Move, to.Move, share),
            glm::mix(from.Scale, to.Scale, share),  Mixed(from.Aim, to.Aim, share),
            Mixed(from.Reach, to.Reach, share),     Mixed(from.Step, to.Step, share),
            from.Of == Bone::NONE ? to.Of : from.Of};
}

void ReadBoneGesture(const std::string& name, const DataNode& node, const std::vector<Bone>& bones,
                     const std::function<void(int, const BoneGesture&, bool)>& take) {
    const BoneGesture gesture = Read(node, bones);
    // The name is tried with an R first, so one entry can serve a pair. If there is no such bone,
    // it must name a single bone in full, and `take` is called once.
    const int right = FindBone(bones, name + 'R');
    const int bone = right != Bone::NONE ? right : BoneNamed(bones, name, node);
    const int parent = bones[bone].Parent;
    if (gesture.Reach.Weight + gesture.Step.Weight > 0 && (parent == Bone::NONE || bones[parent].Parent == Bone::NONE))
        node.Fail("only a bone with two bones above it can reach or step");
    take(bone, gesture, false);
    if (right != Bone::NONE)
        take(TwinOf(bones, right), gesture.Mirrored(bones), true);
}

} // namespace bake
