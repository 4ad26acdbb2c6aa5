/*
 * Encodes a model as binary glTF: `EncodeGlb` checks it, mirrors a copy into right-handed space
 * and hands that to `GlbWriter`. The writer fills a single tinygltf document whose parts refer to
 * one another by index, while all vertex, skin and animation data is appended to buffer 0. Bones
 * have to become the first nodes, since vertex joints, parents and animation targets use bone
 * indices as node indices. `DecodeGlb` depends on this order and on the packing, so a change here
 * needs one there.
 */
#include "bake/model/Glb.h"
#include "bake/model/Handedness.h"
#include "bake/model/Pose.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// A type without a specialisation counts as a scalar, and below as floats. A new kind of element
// needs its entries here, or its accessor describes the bytes wrongly.
template <typename T>
constexpr int ELEMENT_TYPE = TINYGLTF_TYPE_SCALAR;
template <>
constexpr int ELEMENT_TYPE<glm::vec2> = TINYGLTF_TYPE_VEC2;
template <>
constexpr int ELEMENT_TYPE<glm::vec3> = TINYGLTF_TYPE_VEC3;
template <>
constexpr int ELEMENT_TYPE<glm::vec4> = TINYGLTF_TYPE_VEC4;
template <>
constexpr int ELEMENT_TYPE<glm::u8vec4> = TINYGLTF_TYPE_VEC4;
// By default glm keeps a quaternion in memory as x, y, z, w, which is the order glTF expects, so
// rotations can be copied as they are.
template <>
constexpr int ELEMENT_TYPE<glm::quat> = TINYGLTF_TYPE_VEC4;
template <>
constexpr int ELEMENT_TYPE<glm::mat4> = TINYGLTF_TYPE_MAT4;

template <typename T>
constexpr int COMPONENT_TYPE = TINYGLTF_COMPONENT_TYPE_FLOAT;
template <>
constexpr int COMPONENT_TYPE<std::uint32_t> = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
template <>
constexpr int COMPONENT_TYPE<glm::u8vec4> = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;

// Returns an index because glTF links its parts by index; a reference into the list could dangle
// after the next addition.
template <typename T>
int Add(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

std::vector<double> Numbers(glm::vec3 value) {
    return {value.x, value.y, value.z};
}

tinygltf::Value ClipExtras(const Clip& clip) {
    using tinygltf::Value;
    Value::Array events;
    for (const ClipEvent& event : clip.Events) {
        events.emplace_back(Value::Object{{"time", Value(double{event.Time})}, {"name", Value(event.Name)}});
    }
    Value::Object extras{{"loop", Value(clip.Loop)}, {"speed", Value(double{clip.Speed})}};
    // `ReadClip` takes a missing key as no events, while it expects `loop` and `speed` in each
    // clip.
    if (!events.empty()) {
        extras["events"] = Value(events);
    }
    return Value(extras);
}

/// Builds the glTF document of a model that is already right-handed.
class GlbWriter {
public:
    // `_rest` is built from the member `_model`, not from the emptied argument, so `_model` must
    // stay declared before `_rest`.
    explicit GlbWriter(Model model) : _model(std::move(model)), _rest(RestPose(_model.Bones)) {}

    std::string Write() {
        _file.asset.generator = "Stone Hall bake";
        // Buffer 0 and scene 0 must exist before anything below, which refers to them by number.
        _file.buffers.emplace_back();
        _file.defaultScene = Add(_file.scenes, {});

        tinygltf::Node body;
        body.name = "Mesh";
        body.mesh = AddMesh();
        if (!_model.Bones.empty()) {
            body.skin = AddSkeleton();
        }
        // The mesh's node is added after the skeleton, so that the joints take nodes 0 to n - 1.
        // In an unskinned model it is node 0 itself.
        _file.scenes[0].nodes.push_back(Add(_file.nodes, body));
        for (const Clip& clip : _model.Clips) {
            AddClip(clip);
        }

        std::ostringstream bytes;
        // The flags ask for no pretty printing and for the binary form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, bytes, false, true)) {
            throw std::runtime_error("cannot encode the model");
        }
        return bytes.str();
    }

private:
    template <typename T>
    int AddAccessor(const std::vector<T>& values, int target = 0) {
        std::vector<unsigned char>& data = _file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // The view starts where the data ended so far. The element types in use are multiples of 4
        // bytes, so each view stays aligned without padding; a smaller type would need some.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), first, first + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Add(_file.bufferViews, view);
        accessor.count = values.size();
        accessor.type = ELEMENT_TYPE<T>;
        accessor.componentType = COMPONENT_TYPE<T>;
        return Add(_file.accessors, accessor);
    }

    template <typename T>
    int AddAttribute(const Primitive& primitive, T Vertex::*field) {
        std::vector<T> values;
        for (const Vertex& vertex : primitive.Vertices) {
            values.push_back(vertex.*field);
        }
        return AddAccessor(values, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int AddPositions(const Primitive& primitive) {
        Bounds bounds;
        for (const Vertex& vertex : primitive.Vertices) {
            bounds.Include(vertex.Position);
        }
        const int accessor = AddAttribute(primitive, &Vertex::Position);
        // glTF demands the limits of the positions, though not of the other attributes.
        _file.accessors[accessor].minValues = Numbers(bounds.Min);
        _file.accessors[accessor].maxValues = Numbers(bounds.Max);
        return accessor;
    }

    int AddMesh() {
        tinygltf::Mesh mesh;
        for (const Primitive& primitive : _model.Primitives) {
            // `PrimitiveOf` can leave a primitive empty, and glTF allows no accessor without
            // elements. At least one primitive remains, because `EncodeGlb` refuses a model
            // without triangles.
            if (!primitive.Indices.empty()) {
                mesh.primitives.push_back(AddPrimitive(primitive));
            }
        }
        return Add(_file.meshes, mesh);
    }

    tinygltf::Primitive AddPrimitive(const Primitive& primitive) {
        tinygltf::Primitive result;
        result.mode = TINYGLTF_MODE_TRIANGLES;
        result.indices = AddAccessor(primitive.Indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        result.attributes["POSITION"] = AddPositions(primitive);
        result.attributes["NORMAL"] = AddAttribute(primitive, &Vertex::Normal);
        result.attributes["TEXCOORD_0"] = AddAttribute(primitive, &Vertex::Uv);
        result.attributes["COLOR_0"] = AddAttribute(primitive, &Vertex::Color);
        // glTF reserves names with a leading underscore for an application's own attributes.
        result.attributes["_SURFACE"] = AddAttribute(primitive, &Vertex::Surface);
        if (!_model.Bones.empty()) {
            result.attributes["JOINTS_0"] = AddAttribute(primitive, &Vertex::Joints);
            result.attributes["WEIGHTS_0"] = AddAttribute(primitive, &Vertex::Weights);
        }
        // Without a name the index stays at tinygltf's default of -1, which the reader turns back
        // into an empty name.
        if (!primitive.Material.empty()) {
            tinygltf::Material material;
            material.name = primitive.Material;
            result.material = Add(_file.materials, material);
        }
        return result;
    }

    int AddSkeleton() {
        tinygltf::Skin skin;
        std::vector<glm::mat4> inverseBinds;
        for (const Bone& bone : _model.Bones) {
            tinygltf::Node node;
            node.name = bone.Name;
            // The joint list has one entry per bone already handled, so its size is the current
            // bone's index.
            node.translation = Numbers(_rest[skin.joints.size()].Translation);
            // Equals the bone's own index, as no nodes were added before. Parents come first in
            // the list, so the parent's node is there to receive its child.
            const int joint = Add(_file.nodes, node);
            (bone.Parent == Bone::NONE ? _file.scenes[0].nodes : _file.nodes[bone.Parent].children).push_back(joint);
            skin.joints.push_back(joint);
            // Takes a point from the model's space to the bone's. For a parent at height 1 and a
            // child at 1.5, the child's node moves by 0.5 but its inverse bind by -1.5.
            inverseBinds.push_back(glm::translate(glm::mat4(1), -bone.Position));
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds);
        return Add(_file.skins, skin);
    }

    int AddTimes(const Clip& clip) {
        std::vector<float> times;
        const auto last = static_cast<float>(clip.Frames.size() - 1);
        for (std::size_t frame = 0; frame < clip.Frames.size(); ++frame) {
            // Dividing first makes the last time exactly `Duration`, which the reader takes as the
            // clip's length. Five frames over 2 seconds give 0, 0.5, 1, 1.5 and 2. A clip needs at
            // least two frames.
            times.push_back(clip.Duration * (static_cast<float>(frame) / last));
        }
        const int accessor = AddAccessor(times);
        // glTF demands these limits for the times of an animation.
        _file.accessors[accessor].minValues = {0};
        _file.accessors[accessor].maxValues = {clip.Duration};
        return accessor;
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.Name;
        animation.extras = ClipExtras(clip);
        const int times = AddTimes(clip);

        // What never leaves its rest is left out, but for the first channel: it carries the clip's length.
        const auto addChannel = [&]<typename T>(int bone, const char* path, T BonePose::*field) {
            std::vector<T> values;
            for (const Pose& frame : clip.Frames) {
                values.push_back(frame[bone].*field);
            }
            // The comparison is exact, and a single differing frame keeps the whole track. The
            // reader fills what is left out from the same rest pose.
            const bool rests = std::ranges::all_of(values, [&](const T& value) { return value == _rest[bone].*field; });
            if (rests && !animation.channels.empty()) {
                return;
            }
            tinygltf::AnimationSampler sampler;
            sampler.input = times;
            sampler.output = AddAccessor(values);
            tinygltf::AnimationChannel channel;
            // The index counts within this animation, not within the file.
            channel.sampler = Add(animation.samplers, sampler);
            channel.target_node = bone;
            channel.target_path = path;
            animation.channels.push_back(channel);
        };
        for (int bone = 0; bone < std::ssize(_model.Bones); ++bone) {
            addChannel(bone, "rotation", &BonePose::Rotation);
            addChannel(bone, "translation", &BonePose::Translation);
            addChannel(bone, "scale", &BonePose::Scale);
        }
        _file.animations.push_back(animation);
    }

    Model _model;
    Pose _rest;
    tinygltf::Model _file;
};

} // namespace

std::string EncodeGlb(const Model& model) {
    // Both checks come before the copy and the encoding, so a refused model costs no work.
    if (model.TriangleCount() == 0) {
        throw std::runtime_error("the model has no triangles");
    }
    if (model.Bones.size() > Model::MAX_BONES) {
        throw std::runtime_error("the model has more than " + std::to_string(Model::MAX_BONES) + " bones");
    }
    return GlbWriter(SwapHandedness(model)).Write();
}

} // namespace bake
