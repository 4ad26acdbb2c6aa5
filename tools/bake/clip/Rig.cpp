/*
 * Poses a skeleton by setting each bone's own transform, lowering the root for planted feet, then
 * bending limbs with two-bone inverse kinematics. All steps change one pose of parent-relative
 * transforms, and model-space places are worked out anew by walking up the parents. Each step
 * therefore sees what the earlier ones did, and their order matters. KeepAboveFloor is a separate
 * pass over a pose that is already solved.
 */
#include "bake/clip/Rig.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace bake {
namespace {

constexpr float STRAIGHTEST = 0.995f;  // Of a limb's length; a locked knee snaps.
constexpr float DEEPEST_CROUCH = 0.3f; // Of a leg's length.

/// A skeleton being posed.
class Rig {
public:
    Rig(const std::vector<Bone>& bones, const Gesture& gesture, float stature)
        : _bones(bones), _gesture(gesture), _stature(stature), _pose(RestPose(bones)) {}

    Pose Solve() {
        for (int bone = 0; bone < Count(); ++bone) {
            // Moves add to the rest translation, while turns and scales replace what the rest pose
            // holds.
            _pose[bone].Translation += _gesture[bone].Move * _stature;
            _pose[bone].Rotation = FromEuler(_gesture[bone].Turn);
            _pose[bone].Scale = _gesture[bone].Scale;
        }
        Crouch();
        // A hand that holds on to the other must wait for it.
        for (const bool isFollower : {false, true}) {
            for (int bone = 0; bone < Count(); ++bone) {
                // True for a bone whose `Of` is itself aimed. Such bones go in the second round,
                // in bone order, when the first round's aims are settled.
                if ((_gesture[bone].Of != Bone::NONE && _gesture[_gesture[bone].Of].Aim.Weight > 0) == isFollower)
                    Direct(bone);
            }
        }
        return _pose;
    }

private:
    int Count() const { return static_cast<int>(_bones.size()); }
    int Above(int bone) const { return _bones[bone].Parent; }

    Quat Facing(int bone) const {
        return bone == Bone::NONE ? Quat(1, 0, 0, 0) : Facing(Above(bone)) * _pose[bone].Rotation;
    }

    /// A point of a bone's space in the model's.
    Vec3 Place(int bone, Vec3 point = Vec3(0)) const {
        for (; bone != Bone::NONE; bone = Above(bone))
            point = _pose[bone].Translation + _pose[bone].Rotation * (_pose[bone].Scale * point);
        return point;
    }

    void TurnInModel(int bone, Quat turn) {
        const Quat parent = Facing(Above(bone));
        // Carries a model-space turn into the parent's space, so that the bone's facing in the
        // model becomes `turn` times what it was.
        _pose[bone].Rotation = glm::normalize(glm::inverse(parent) * turn * parent * _pose[bone].Rotation);
    }

    // Measured from the foot's rest position, not its present one. Value divides by the weight, so
    // callers first check that it is not near zero.
    Vec3 Foothold(int foot) const { return _bones[foot].Position + _gesture[foot].Step.Value() * _stature; }

    void Crouch() {
        float drop = 0;
        for (int foot = 0; foot < Count(); ++foot) {
            if (_gesture[foot].Step.Weight < 1e-3f)
                continue;
            const Vec3 hip = Place(Above(Above(foot))), knee = Place(Above(foot));
            const float length = (glm::distance(hip, knee) + glm::distance(knee, Place(foot))) * STRAIGHTEST;
            const Vec3 span = hip - Foothold(foot);
            // The greatest height of the hip above the foothold that the leg can span. With length
            // 1 and the foothold 0.6 away sideways it is 0.8, so a hip 1 above must drop 0.2. A
            // foothold out of reach sideways gives 0.
            const float height = std::sqrt(std::max(length * length - span.x * span.x - span.z * span.z, 0.0f));
            drop = std::max(drop, std::min(span.y - height, DEEPEST_CROUCH * length) * _gesture[foot].Step.Weight);
        }
        // The neediest foot decides for the whole body, and the drop starts at 0, so this never
        // raises it.
        _pose[0].Translation.y -= drop;
    }

    void Direct(int bone) {
        const BoneGesture& gesture = _gesture[bone];
        if (gesture.Step.Weight > 1e-3f)
            Bend(bone, glm::mix(Place(bone), Foothold(bone), gesture.Step.Weight));
        if (gesture.Reach.Weight > 1e-3f)
            Bend(bone, glm::mix(Place(bone), Place(gesture.Of, gesture.Reach.Value()), gesture.Reach.Weight));
        // Comes after both bends, because they turn the bones above and would spoil an aim that
        // was already set.
        if (gesture.Aim.Weight > 1e-3f) {
            const Quat aimed = glm::inverse(Facing(Above(bone))) * Facing(gesture.Of) * FromEuler(gesture.Aim.Value());
            _pose[bone].Rotation = Slerp(_pose[bone].Rotation, aimed, gesture.Aim.Weight);
        }
    }

    /// Opens or closes the middle joint the way it already bends, then swings the whole limb onto the goal.
    void Bend(int end, Vec3 goal) {
        const int middle = Above(end), top = Above(middle);
        const Vec3 upper = Place(top) - Place(middle), lower = Place(end) - Place(middle);
        const float a = glm::length(upper), b = glm::length(lower);
        const float span = std::min(glm::distance(Place(top), goal), (a + b) * STRAIGHTEST);
        // The law of cosines gives the angle at the middle joint: with a = b = 1 and span 1, the
        // cosine is 0.5 and the angle 60 degrees. The clamp covers goals nearer than the two
        // lengths can fold to.
        const float wanted =
            glm::degrees(std::acos(std::clamp((a * a + b * b - span * span) / (2 * a * b), -1.0f, 1.0f)));
        const Vec3 hinge = glm::cross(upper, lower) / (a * b);
        // A straight limb has no bending plane and its cross product vanishes, so the top bone's
        // right axis serves as hinge.
        const Vec3 axis = glm::length(hinge) > 1e-3f ? glm::normalize(hinge) : Facing(top) * Axis::RIGHT;
        TurnInModel(middle, AngleAxis(wanted - AngleBetween(upper, lower), axis));
        // Reads the end's place again, since the turn of the middle joint has just moved it.
        TurnInModel(top, glm::rotation(Normalized(Place(end) - Place(top)), Normalized(goal - Place(top))));
    }

    const std::vector<Bone>& _bones;
    const Gesture& _gesture;
    float _stature;
    Pose _pose;
};

} // namespace

Pose Solve(const std::vector<Bone>& bones, const Gesture& gesture, float stature) {
    return Rig(bones, gesture, stature).Solve();
}

void KeepAboveFloor(const std::vector<Bone>& bones, Pose& pose, float clearance) {
    const std::vector<Mat4> matrices = BoneMatrices(bones, pose);
    float lift = 0;
    // A joint that rests below the clearance is held to its rest height: with clearance 0.1, rest
    // 0.06 and posed height 0.02, the lift is 0.04.
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        lift = std::max(lift, std::min(clearance, bones[bone].Position.y) - matrices[bone][3].y);
    pose[0].Translation.y += lift;
}

} // namespace bake
