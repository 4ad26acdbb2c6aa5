/*
 * Looks up bones and builds frames on them for shapes, with x flipped on the mirrored side.
 */
#include "bake/sculpt/Setting.h"

#include "bake/clip/Skeleton.h"

#include <glm/gtx/quaternion.hpp>

namespace bake::sculpt {

int Setting::BoneOf(const DataNode& name) const {
    const int bone = BoneNamed(*Bones, name.Text(), name);
    return IsMirrored ? TwinOf(*Bones, bone) : bone;
}

Mat4 Setting::FrameOf(int bone) const {
    return Compose((*Bones)[bone].Position, FromEuler(Vec3(0)), {IsMirrored ? -1 : 1, 1, 1});
}

Mat4 Setting::FrameAlong(int bone, float share) const {
    const Vec3 span = SpanOf(*Bones, bone);
    // A bone without length has no direction to normalise, so it counts as pointing along
    // -Axis::UP, which gives no tilt.
    const Quat tilt = glm::rotation(-Axis::UP, span == Vec3(0) ? -Axis::UP : Normalized(span));
    return Compose((*Bones)[bone].Position + span * share, tilt, {IsMirrored ? -1 : 1, 1, 1});
}

} // namespace bake::sculpt
