/*
 * Parses a binary glTF file with tinygltf and rebuilds the bake's own model from it. It leans on
 * the layout that `GlbWriter` produces: one tightly packed view per accessor, bones as the first
 * nodes, one list of times per clip. Primitives, bones and clips are read in the file's
 * right-handed space, and only the finished model is mirrored back. Bones must be read before
 * clips, whose frames start from the rest pose.
 */
#include "bake/model/Glb.h"
#include "bake/model/Handedness.h"
#include "bake/model/Pose.h"

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

template <typename T>
std::vector<T> ReadAccessor(const tinygltf::Model& file, int index) {
    // `at` turns a bad index, -1 included, into an exception.
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
    // The bytes are copied straight into `T`, so their number must match exactly; the accessor's
    // own type and offset are not looked at.
    if (view.byteLength != accessor.count * sizeof(T) || view.byteOffset + view.byteLength > data.size()) {
        throw std::runtime_error("the model's data is not laid out as the bake writes it");
    }
    std::vector<T> values(accessor.count);
    std::memcpy(static_cast<void*>(values.data()), data.data() + view.byteOffset, view.byteLength);
    return values;
}

Primitive ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& source) {
    Primitive primitive;
    // A primitive without a material has index -1 and gets the empty name, which stands for vertex
    // colours only.
    primitive.Material = source.material >= 0 ? file.materials.at(source.material).name : "";
    primitive.Indices = ReadAccessor<std::uint32_t>(file, source.indices);

    // The field's type sets `T`, and with it the size that `ReadAccessor` checks. An absent
    // attribute, such as the joints of an unskinned model, leaves the defaults of `Vertex`.
    const auto read = [&]<typename T>(const char* attribute, T Vertex::*field) {
        if (!source.attributes.contains(attribute)) {
            return;
        }
        const std::vector<T> values = ReadAccessor<T>(file, source.attributes.at(attribute));
        primitive.Vertices.resize(values.size());
        for (std::size_t vertex = 0; vertex < values.size(); ++vertex) {
            primitive.Vertices[vertex].*field = values[vertex];
        }
    };
    read("POSITION", &Vertex::Position);
    read("NORMAL", &Vertex::Normal);
    read("TEXCOORD_0", &Vertex::Uv);
    read("COLOR_0", &Vertex::Color);
    read("_SURFACE", &Vertex::Surface);
    read("JOINTS_0", &Vertex::Joints);
    read("WEIGHTS_0", &Vertex::Weights);
    return primitive;
}

std::vector<Bone> ReadBones(const tinygltf::Model& file) {
    if (file.skins.empty()) {
        return {};
    }
    const auto inverseBinds = ReadAccessor<glm::mat4>(file, file.skins[0].inverseBindMatrices);
    std::vector<Bone> bones(inverseBinds.size());
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        bones[bone].Name = file.nodes.at(bone).name;
        // Bones have no rotation at rest, so the inverse bind matrix is a bare shift by the
        // negated position: a bone at height 1.5 has -1.5 there.
        bones[bone].Position = -glm::vec3(inverseBinds[bone][3]);
        // glTF stores children, the model stores parents. Node and bone indices are the same here,
        // and a bone that is nobody's child keeps `Bone::NONE`.
        for (const int child : file.nodes[bone].children) {
            bones.at(child).Parent = bone;
        }
    }
    return bones;
}

Clip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation, const Pose& rest) {
    // The clip's samplers share their times, so the first one speaks for all. Its last entry is
    // the duration.
    const auto times = ReadAccessor<float>(file, animation.samplers.at(0).input);
    Clip clip;
    clip.Name = animation.name;
    clip.Duration = times.back();
    clip.Loop = animation.extras.Get("loop").Get<bool>();
    clip.Speed = static_cast<float>(animation.extras.Get("speed").GetNumberAsDouble());
    // The writer leaves the key out when there are no events; tinygltf then returns a null value,
    // whose array is empty.
    for (const tinygltf::Value& event : animation.extras.Get("events").Get<tinygltf::Value::Array>()) {
        const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
        clip.Events.push_back({time, event.Get("name").Get<std::string>()});
    }

    // Channels that never leave the rest pose are not in the file, so each frame starts as a full
    // rest pose and the channels overwrite their parts. `rest` must therefore be in the file's
    // space, not yet mirrored.
    clip.Frames.assign(times.size(), rest);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto read = [&]<typename T>(const char* path, T BonePose::*field) {
            if (channel.target_path != path) {
                return;
            }
            const std::vector<T> values = ReadAccessor<T>(file, animation.samplers.at(channel.sampler).output);
            for (std::size_t frame = 0; frame < values.size(); ++frame) {
                // `at` throws when a channel has more values than the clip has times, or targets a
                // node that is not a bone.
                clip.Frames.at(frame).at(channel.target_node).*field = values[frame];
            }
        };
        read("rotation", &BonePose::Rotation);
        read("translation", &BonePose::Translation);
        read("scale", &BonePose::Scale);
    }
    return clip;
}

} // namespace

Model DecodeGlb(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data,
                                                   static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("damaged model: " + error);
    }

    Model model;
    for (const tinygltf::Primitive& primitive : file.meshes.at(0).primitives) {
        model.Primitives.push_back(ReadPrimitive(file, primitive));
    }
    model.Bones = ReadBones(file);
    for (const tinygltf::Animation& animation : file.animations) {
        model.Clips.push_back(ReadClip(file, animation, RestPose(model.Bones)));
    }
    return SwapHandedness(model);
}

} // namespace bake
