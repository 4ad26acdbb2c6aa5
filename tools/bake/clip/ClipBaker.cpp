/*
 * Turns the clips of a document into poses sampled at even steps. Each entry is first resolved
 * against the named moves and checked, then a Performance layers keyframes, posture, waves and
 * gait into one gesture per frame and solves it into a pose. Inside a Performance time runs from 0
 * to 1 as a share of the clip, while the events it records are in seconds.
 */
#include "bake/clip/ClipBaker.h"

#include "bake/clip/Cycles.h"
#include "bake/clip/Keyframes.h"
#include "bake/clip/Rig.h"

#include <algorithm>

namespace bake {
namespace {

constexpr float FRAMES_A_SECOND = 30;
constexpr int FEWEST_FRAMES = 24;
constexpr int DEEPEST_LIKENESS = 8;
constexpr float ATTACK_BEGIN = 0.02f;
constexpr float ATTACK_END = 0.9f;

/// A move by name, or one that changes the move it is `like`.
DataNode ResolveMove(const DataNode& node, const DataNode& moves, int depth) {
    const DataNode& name = node.IsScalar() ? node : node.Optional("like");
    if (name.IsNull())
        return node;
    // A move that leads back to itself would recurse for ever, so the depth ends it. Eight names
    // in a row can be followed; a ninth fails, even in a chain without a circle.
    if (!moves.Has(name.Text()) || depth == DEEPEST_LIKENESS)
        name.Fail("no move is called \"" + name.Text() + "\", or it is like itself");
    // The base is resolved in full before the entry's own keys are laid over it, so the nearest
    // change wins.
    DataNode move = ResolveMove(moves[name.Text()], moves, depth + 1);
    if (node.IsMap())
        move.Merge(node);
    return move;
}

std::vector<ClipEvent> ReadEvents(const DataNode& move, float seconds) {
    std::vector<ClipEvent> events;
    if (move.Has("strike")) {
        // With a strike of 0.5 in a clip of 2 s, the three events fall at 0.02, 1 and 1.8 s.
        events = {{ATTACK_BEGIN, "AttackBegin"},
                  {move["strike"].As<float>() * seconds, "AttackTrigger"},
                  {ATTACK_END * seconds, "AttackEnd"}};
    }
    for (const DataNode& event : move.Optional("events")) {
        for (const float time : event.As<std::vector<float>>())
            events.push_back({time * seconds, event.Key()});
    }
    // Stable, so events at the same time keep their order: those of the strike first, then the
    // others as the document lists them.
    std::ranges::stable_sort(events, {}, &ClipEvent::Time);
    return events;
}

/// One move as one creature plays it.
class Performance {
public:
    Performance(const DataNode& move, const DataNode& document, const std::vector<Bone>& bones)
        : _move(move), _bones(bones), _seconds(move["length"].As<float>()), _loops(move.Get("loop", false)),
          _stature(document.Get("stature", 1.0f)), _keys(move, document.Optional("poses"), bones),
          _waves(move.Optional("waves"), bones, _seconds), _habits(document.Optional("waves"), bones, _seconds),
          _gait(move.Optional("gait"), bones), _posture(bones.size()), _lags(bones.size()) {
        for (const DataNode& entry : document.Optional("posture"))
            ReadBoneGesture(entry.Key(), entry, bones,
                            [&](int bone, const BoneGesture& own, bool) { _posture[bone] = own; });
        // Lags are written in seconds and kept as shares of the clip: 0.1 s in a clip of 2 s
        // becomes 0.05.
        for (const DataNode& entry : document.Optional("lag"))
            ReadBoneGesture(entry.Key(), entry, bones,
                            [&](int bone, auto&&...) { _lags[bone] = entry.As<float>() / _seconds; });
    }

    Clip Record(const std::string& name) const {
        // A speed in the move wins. Otherwise it follows from the gait, so that the feet do not
        // slide: a stride of 0.6 at a duty of 0.6 covers 1 unit a cycle, which at stature 2 and 1
        // s makes 2 units a second.
        const float speed = _move.Get("speed", _gait.Distance() * _stature / _seconds);
        Clip clip{name, _seconds, _loops, speed, ReadEvents(_move, _seconds), {}};
        // Counts intervals, so there is one more frame than this and both ends are recorded. Half
        // a second would give 15 and is raised to 24.
        const int last = std::max(RoundToInt(_seconds * FRAMES_A_SECOND), FEWEST_FRAMES);
        for (int frame = 0; frame <= last; ++frame) {
            Pose pose = PoseAt(static_cast<float>(frame) / static_cast<float>(last));
            for (std::size_t bone = 0; frame > 0 && bone < pose.size(); ++bone) {
                // A quaternion and its negative are the same rotation, but blending between frames
                // of opposite sign would take the long way round. The first frame has nothing to
                // be compared with.
                if (glm::dot(pose[bone].Rotation, clip.Frames.back()[bone].Rotation) < 0)
                    pose[bone].Rotation = -pose[bone].Rotation;
            }
            clip.Frames.push_back(std::move(pose));
        }
        return clip;
    }

private:
    /// A lagging bone of a clip that ends catches up towards the end.
    float Lagged(float time, float lag) const {
        // The lag is whole until three quarters through, then shrinks to nothing. With a lag of
        // 0.1, time 0.5 reads 0.4, 0.9 reads 0.86 and 1 reads 1, so the last key is reached.
        return _loops ? glm::fract(time - lag) : time - lag * std::min(4 * (1 - time), 1.0f);
    }

    Pose PoseAt(float time) const {
        // A held move with a floor loses its posture and waves between 0.1 and 0.7 of its length,
        // so it ends still. Other moves keep them at full strength.
        const float life = _move.Get("hold", false) && _move.Has("floor") ? glm::smoothstep(0.7f, 0.1f, time) : 1;
        Gesture gesture;
        for (int bone = 0; bone < std::ssize(_bones); ++bone)
            gesture.emplace_back(_keys.At(bone, Lagged(time, _lags[bone]))).Add(_posture[bone], life);
        _waves.AddTo(gesture, time, life);
        _habits.AddTo(gesture, time, life);
        _gait.AddTo(gesture, time);

        Pose pose = Solve(_bones, gesture, _stature);
        if (_move.Has("floor"))
            KeepAboveFloor(_bones, pose, _move["floor"].As<float>());
        return pose;
    }

    const DataNode& _move;
    const std::vector<Bone>& _bones;
    // Must stay declared above the two Waves, whose constructors are given it: members are
    // initialised in order of declaration.
    float _seconds;
    bool _loops;
    float _stature;
    Keyframes _keys;
    Waves _waves;
    Waves _habits;
    Gait _gait;
    Gesture _posture;
    std::vector<float> _lags;
};

} // namespace

std::vector<Clip> BakeClips(const DataNode& document, const std::vector<Bone>& bones) {
    std::vector<Clip> clips;
    for (const DataNode& entry : document.Optional("clips")) {
        const DataNode move = ResolveMove(entry, document.Optional("moves"), 0);
        move.AllowKeys(
            {"like", "length", "loop", "hold", "floor", "speed", "pose", "keys", "waves", "gait", "strike", "events"});
        // Checked before a Performance is made, because that divides by the length.
        if (bones.empty() || move["length"].As<float>() <= 0)
            entry.Fail("a clip needs bones, and a length above 0");
        clips.push_back(Performance(move, document, bones).Record(entry.Key()));
    }
    return clips;
}

} // namespace bake
