/*
 * Turns the bytes of a binary glTF into GltfContents: ReadGltf parses them with tinygltf, and a
 * Reader then walks the node tree of one scene. The order of that walk is fixed, bones first, then
 * bind pose, meshes and clips, because the later steps look nodes up in _boneOfNode, which the
 * first one fills. Numbers in buffers come through Values as Vec4, and positions, rotations and
 * bind matrices are mirrored along x on their way out. Bad input raises plain exceptions, which
 * ReadGltf turns into one ContentError.
 */
#include "engine/assets/GltfReader.h"

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <set>

namespace {

// Flips x. The same flip has to reach positions, normals, rotations, bind matrices and the winding
// of triangles, or they no longer fit together.
constexpr Vec3 MIRROR{-1, 1, 1};
constexpr float BYTE_MAX = 255.0f;

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
    // The bytes are copied because an element may start at an address that is not aligned for T. A
    // normalized number is divided by T's largest value: an unsigned byte of 51 gives 51 / 255 =
    // 0.2.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown number type");
    }
}

// A negative index, tinygltf's mark for a missing reference, becomes a huge size_t, so at() throws
// for it just as for one past the end.
template <class T>
const T& At(const std::vector<T>& list, int index) {
    return list.at(static_cast<std::size_t>(index));
}

Vec3 ToPosition(const Vec4& value) {
    return Vec3(value) * MIRROR;
}

// Under a flip of x a rotation keeps its x part, while its turns about y and z reverse: a quarter
// turn about y comes out as a quarter turn the other way. Quat takes w first, whereas the file
// stores it last.
Quat ToRotation(const Vec4& value) {
    return {value.w, value.x, -value.y, -value.z};
}

// Sizes along the axes do not change under the flip, so x is not negated here.
Vec3 ToScale(const Vec4& value) {
    return value;
}

// Numbers overwrite the fallback from the front: an empty list returns it whole, and three numbers
// leave its w. Those after the fourth are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return fallback;
}

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
// 255.5, cut to 255. The clamp keeps other shares within a byte's range.
glm::u8vec4 ToBytes(const Vec4& shares) {
    return glm::u8vec4(glm::clamp(shares, 0.0f, 1.0f) * BYTE_MAX + 0.5f);
}

BonePose PoseOf(const tinygltf::Node& node) {
    return {ToPosition(ToVector(node.translation, Vec4(0))), ToRotation(ToVector(node.rotation, {0, 0, 0, 1})),
            ToScale(ToVector(node.scale, Vec4(1)))};
}

// A missing key and a value that is no number both count as 0.
float NumberOf(const tinygltf::Value& map, const std::string& key) {
    return map.Has(key) && map.Get(key).IsNumber() ? static_cast<float>(map.Get(key).GetNumberAsDouble()) : 0;
}

/// Walks one parsed file. Whatever is out of range in it raises an exception.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : _file(file) {}

    // Good for one call: the contents are moved out at the end, and _visited stays filled.
    GltfContents Read() {
        // defaultScene is -1 when the file names none, and the first scene serves instead. A file
        // without scenes throws here.
        const std::vector<int>& roots = At(_file.scenes, std::max(_file.defaultScene, 0)).nodes;
        for (const int root : roots)
            ReadBones(root, Model::NO_BONE);
        ReadBindPose();
        for (const int root : roots)
            ReadMeshes(root, Mat4(1));
        for (const tinygltf::Animation& animation : _file.animations)
            _contents.Shapes.Clips.push_back(ReadClip(animation));
        return std::move(_contents);
    }

private:
    /// An accessor's elements; a matrix gives its four columns. Missing numbers are 0, but w is 1.
    std::vector<Vec4> Values(int index) const {
        const tinygltf::Accessor& accessor = At(_file.accessors, index);
        const tinygltf::BufferView& view = At(_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(_file.buffers, view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const int numberSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const auto stride = static_cast<std::size_t>(std::max(accessor.ByteStride(view), 1));
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The count is held against the buffer's size first, so that a huge one cannot overflow
        // the product below. The last element needs only its own numbers, not a whole stride: 3
        // positions of 12 bytes at a stride of 32 end at 2 * 32 + 12 = 76. Empty accessors are
        // refused too, so the result has at least one element.
        if (accessor.count == 0 || accessor.count > bytes.size() || width <= 0 || numberSize <= 0 ||
            start + (accessor.count - 1) * stride + static_cast<std::size_t>(width * numberSize) > bytes.size())
            throw std::runtime_error("an accessor reaches beyond its buffer");

        std::vector<Vec4> values;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* number = &bytes[start + element * stride];
            for (int i = 0; i < width; ++i, number += numberSize) {
                // A new Vec4 opens at every fourth number: a scalar fills x alone, three numbers
                // leave w at 1, and sixteen make four columns.
                if (i % 4 == 0)
                    values.emplace_back(0, 0, 0, 1);
                values.back()[i % 4] = ReadNumber(number, accessor);
            }
        }
        return values;
    }

    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Vec4>() : Values(found->second);
    }

    void ReadBones(int index, int parent) {
        const tinygltf::Node& node = At(_file.nodes, index);
        // This also stops a cycle of nodes, which would recurse without end. ReadMeshes walks the
        // same tree later without a check of its own and relies on this one.
        if (!_visited.insert(index).second)
            throw std::runtime_error("a node has two parents");
        // Only joints of the first skin become bones. Other nodes hand their own parent down, so a
        // bone's parent is its nearest ancestor that is a bone, and it is stored before its
        // children.
        if (!_file.skins.empty() && std::ranges::count(_file.skins.front().joints, index) > 0) {
            _contents.Shapes.Bones.push_back({node.name, parent, PoseOf(node)});
            parent = _boneOfNode[index] = static_cast<int>(_contents.Shapes.Bones.size()) - 1;
        }
        for (const int child : node.children)
            ReadBones(child, parent);
    }

    void ReadBindPose() {
        if (_file.skins.empty() || _file.skins.front().inverseBindMatrices < 0)
            return;
        const tinygltf::Skin& skin = _file.skins.front();
        const std::vector<Vec4> columns = Values(skin.inverseBindMatrices);
        // The right-hand flip takes a point back into the file's space, the matrix acts there, and
        // the left-hand flip returns the result. A flip is its own inverse, so one matrix serves
        // both sides.
        const Mat4 mirror = Compose(Vec3(0), Quat(1, 0, 0, 0), MIRROR);
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
            // Each matrix fills four entries, so joint 2 owns 8 to 11. Too few matrices throw, and
            // so does a joint that the scene does not reach, since it has no bone.
            const std::size_t first = joint * 4;
            const Mat4 matrix(columns.at(first), columns.at(first + 1), columns.at(first + 2), columns.at(first + 3));
            _contents.Shapes.Bones[static_cast<std::size_t>(_boneOfNode.at(skin.joints[joint]))].InverseBind =
                mirror * matrix * mirror;
        }
    }

    void ReadMeshes(int index, const Mat4& parent) {
        const tinygltf::Node& node = At(_file.nodes, index);
        const Mat4 placement = parent * PoseOf(node).Matrix();
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : At(_file.meshes, node.mesh).primitives) {
                Mesh mesh = ReadPrimitive(primitive);
                // A rigid mesh gets its placement baked into its vertices. A skinned one stays as
                // read, because in glTF its bones alone place it and the transform of its node is
                // ignored.
                if (mesh.Skin.empty())
                    _contents.Shapes.Meshes.emplace_back().Append(mesh, placement);
                else
                    _contents.Shapes.Meshes.push_back(std::move(mesh));
                // Pushed once for each mesh added above, which keeps the two lists in step.
                _contents.MaterialNames.push_back(
                    primitive.material < 0 ? "" : At(_file.materials, primitive.material).name);
            }
        }
        for (const int child : node.children)
            ReadMeshes(child, placement);
    }

    Mesh ReadPrimitive(const tinygltf::Primitive& primitive) const {
        Mesh mesh;
        // The positions decide how many vertices there are. A later attribute with more values
        // throws in fill, and one with fewer leaves the remaining vertices at their defaults.
        for (const Vec4& position : Attribute(primitive, "POSITION"))
            mesh.Vertices.push_back({.Position = ToPosition(position)});
        const auto fill = [&](const std::string& name, auto assign) {
            std::size_t vertex = 0;
            for (const Vec4& value : Attribute(primitive, name))
                assign(mesh.Vertices.at(vertex++), value);
        };
        fill("NORMAL", [](Vertex& vertex, const Vec4& value) { vertex.Normal = ToPosition(value); });
        fill("TEXCOORD_0", [](Vertex& vertex, const Vec4& value) { vertex.Uv = value; });
        // The root spends more of the byte on dark colours: a linear 0.25 becomes 0.5, byte 128.
        // Negative parts are raised to 0 first, as their root would be NaN. A colour without alpha
        // already has 1 there from Values.
        fill("COLOR_0", [](Vertex& vertex, const Vec4& value) {
            vertex.Color = ToBytes({glm::sqrt(glm::max(Vec3(value), 0.0f)), value.a});
        });
        // Glow is divided by MAX_GLOW to fit into a byte: 1 becomes 0.25, byte 64, and whatever
        // exceeds 4 ends at 255.
        fill("_SURFACE", [](Vertex& vertex, const Vec4& value) {
            vertex.Surface = ToBytes({value.x, value.y / Vertex::MAX_GLOW, value.z, 0});
        });
        mesh.Indices = ReadIndices(primitive, mesh.Vertices.size());
        mesh.Skin = ReadSkin(primitive, mesh.Vertices.size());
        return mesh;
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        // Without an index list the vertices are taken in their own order: 0, 1, 2 and so on.
        std::vector<std::uint32_t> indices(primitive.indices < 0 ? vertexCount : 0);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            for (const Vec4& index : Values(primitive.indices)) {
                // Written as a negation so that NaN fails too; casting it to an integer would be
                // undefined.
                if (!(index.x >= 0 && index.x < static_cast<float>(vertexCount)))
                    throw std::runtime_error("an index names no vertex");
                indices.push_back(static_cast<std::uint32_t>(index.x));
            }
        }
        // The flip of x turns every triangle inside out. Swapping two corners, 0 1 2 into 0 2 1,
        // makes its front face outward again.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    std::vector<SkinWeights> ReadSkin(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        const std::vector<Vec4> joints = Attribute(primitive, "JOINTS_0");
        const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0");
        // An empty result marks the mesh as rigid, on which ReadMeshes decides how to place it.
        if (joints.empty() || _file.skins.empty())
            return {};
        std::vector<SkinWeights> skin(vertexCount);
        for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
            // Slot numbers are sorted instead of the weights, which keeps each joint with its
            // weight: 0.1, 0.6, 0.3, 0 give the order 1, 2, 0, 3. A vertex without weights throws
            // here.
            std::array order{0, 1, 2, 3};
            std::ranges::sort(order, std::greater(), [&](int i) { return weights.at(vertex)[i]; });
            for (int slot = 0; const int i : order) {
                // A joint number leads to its bone in two steps: the skin's list names the node,
                // and _boneOfNode gives that node's bone.
                const int node = At(_file.skins.front().joints, static_cast<int>(joints.at(vertex)[i]));
                skin[vertex].Bones[slot] = static_cast<std::uint8_t>(_boneOfNode.at(node));
                skin[vertex].Weights[slot++] = weights[vertex][i];
            }
        }
        return skin;
    }

    template <class T>
    AnimationClip::Keys<T> ReadKeys(const tinygltf::AnimationSampler& sampler, T (*convert)(const Vec4&)) const {
        AnimationClip::Keys<T> keys;
        const std::vector<Vec4> values = Values(sampler.output);
        for (const Vec4& time : Values(sampler.input)) {
            // Times.size() is the number of this key only because its time is pushed afterwards. A
            // key without a value throws, and surplus values are ignored.
            keys.Values.push_back(convert(values.at(keys.Times.size())));
            keys.Times.push_back(time.x);
        }
        return keys;
    }

    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{.Name = animation.name};
        std::map<int, AnimationClip::Track> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
            // Every channel counts towards the length, even one that is skipped below because its
            // node is no bone. back() is valid since Values never returns an empty list.
            clip.Length = std::max(clip.Length, Values(sampler.input).back().x);
            const auto bone = _boneOfNode.find(channel.target_node);
            if (bone == _boneOfNode.end())
                continue;
            // Channels that move the same bone meet in one track, and the map later yields the
            // tracks by rising bone number.
            AnimationClip::Track& track = tracks[bone->second];
            track.Bone = bone->second;
            if (channel.target_path == "translation")
                track.Position = ReadKeys(sampler, ToPosition);
            else if (channel.target_path == "rotation")
                track.Rotation = ReadKeys(sampler, ToRotation);
            else if (channel.target_path == "scale")
                track.Scale = ReadKeys(sampler, ToScale);
        }
        for (auto& [bone, track] : tracks)
            clip.Tracks.push_back(std::move(track));
        ReadExtras(animation.extras, clip);
        return clip;
    }

    static void ReadExtras(const tinygltf::Value& extras, AnimationClip& clip) {
        clip.Speed = NumberOf(extras, "speed");
        clip.Loop = extras.Has("loop") && extras.Get("loop").Get<bool>();
        const std::size_t count = extras.Has("events") ? extras.Get("events").ArrayLen() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            const tinygltf::Value& event = extras.Get("events").Get(static_cast<int>(i));
            if (event.Has("name"))
                clip.Events.push_back({NumberOf(event, "time"), event.Get("name").Get<std::string>()});
        }
        // Stable, so events at the same time keep the order they have in the file.
        std::ranges::stable_sort(clip.Events, {}, &AnimationClip::NamedTime::Time);
    }

    // Held by reference: the parsed file has to outlive the Reader.
    const tinygltf::Model& _file;
    GltfContents _contents;
    // From a node's index to its place in Shapes.Bones. Nodes that are not joints have no entry.
    std::map<int, int> _boneOfNode;
    std::set<int> _visited;
};

} // namespace

GltfContents ReadGltf(std::string_view bytes, const std::string& fileName) {
    try {
        tinygltf::Model file;
        std::string error;
        std::string warning;
        // A parser error is cut to its first line and thrown into the catch below, which puts the
        // file name before it as it does for the Reader's errors.
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size())))
            throw std::runtime_error(error.substr(0, error.find('\n')));
        return Reader(file).Read();
    } catch (const std::exception& error) {
        throw ContentError(fileName + ": damaged model: " + error.what());
    }
}
