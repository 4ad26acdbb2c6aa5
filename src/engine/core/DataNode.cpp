/*
 * Reads and edits a tree of content whose nodes are null, single values, lists or maps. The Read
 * methods turn a node's text or items into typed values, and those for vectors share ReadNumbers.
 * A value that does not fit ends in Fail, which throws a ContentError opening with the node's file
 * and line. The children of a map carry their own keys and are searched in order, so replacing a
 * value leaves it in its place.
 */
#include "engine/core/DataNode.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <charconv>

namespace {

template <class Number>
Number ReadNumber(const DataNode& node, std::string_view expected) {
    const auto number = ParseNumber<Number>(node.Text());
    if (!number)
        node.Fail(fmt::format("expected {}, found \"{}\"", expected, node.Text()));
    return *number;
}

} // namespace

const std::string& DataNode::Text() const {
    if (IsList() || IsMap())
        Fail("expected a single value");
    return _text;
}

std::span<const DataNode> DataNode::OneOrMany() const {
    // A lone value or map is seen as a list of one, the node itself, so content may leave out the
    // brackets. Null goes with the lists, or it would count as one value.
    return IsList() || IsNull() ? std::span<const DataNode>(_items) : std::span(this, 1);
}

const DataNode* DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(_items, key, &DataNode::_key);
    return IsMap() && found != _items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view key) {
    // Casting const away is sound here, because this overload is only called on a node that is not
    // const.
    return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::operator[](std::string_view key) const {
    if (const DataNode* value = Find(key))
        return *value;
    Fail(fmt::format("\"{}\" is missing", key));
}

const DataNode& DataNode::At(std::size_t index) const {
    if (index >= _items.size())
        Fail(fmt::format("expected a list of at least {}", index + 1));
    return _items[index];
}

const DataNode& DataNode::Optional(std::string_view key) const {
    // Shared by all missing keys and kept until the program ends, so the returned reference stays
    // valid.
    static const DataNode nothing;
    const DataNode* value = Find(key);
    return value ? *value : nothing;
}

void DataNode::Read(bool& value) const {
    if (Text() != "true" && Text() != "false")
        Fail(fmt::format("expected true or false, found \"{}\"", _text));
    value = _text == "true";
}

void DataNode::Read(int& value) const {
    value = ReadNumber<int>(*this, "a whole number");
}

void DataNode::Read(float& value) const {
    value = ReadNumber<float>(*this, "a number");
}

void DataNode::Read(double& value) const {
    value = ReadNumber<double>(*this, "a number");
}

void DataNode::Read(std::string& value) const {
    value = Text();
}

void DataNode::Read(Vec2& value) const {
    ReadNumbers({glm::value_ptr(value), 2}, 2);
}

void DataNode::Read(Vec3& value) const {
    if (_text.starts_with('#'))
        value = As<Vec4>();
    else
        ReadNumbers({glm::value_ptr(value), 3}, 3);
}

void DataNode::Read(Vec4& value) const {
    if (!_text.starts_with('#')) {
        // Stays 1 unless a fourth number replaces it: [1, 0, 0] gives (1, 0, 0, 1).
        value.w = 1;
        ReadNumbers({glm::value_ptr(value), 4}, 3);
    } else if (const auto color = ParseHexColor(std::string_view(_text).substr(1))) {
        value = *color;
    } else {
        Fail(fmt::format("expected a colour as #rrggbb or #rrggbbaa, found \"{}\"", _text));
    }
}

void DataNode::Read(Quat& value) const {
    // Without this test, a single number would be spread over all three angles.
    if (!IsList())
        Fail("expected a rotation as [pitch, yaw, roll]");
    value = FromEuler(As<Vec3>());
}

// A single number fills the whole span, so 2 read as a Vec3 gives (2, 2, 2). A list may stop short
// of the span, down to `fewest`, and the numbers it does not reach keep their values.
void DataNode::ReadNumbers(std::span<float> numbers, std::size_t fewest) const {
    if (IsScalar()) {
        std::ranges::fill(numbers, As<float>());
        return;
    }
    if (!IsList() || Size() < fewest || Size() > numbers.size())
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    for (std::size_t i = 0; i < Size(); ++i)
        _items[i].Read(numbers[i]);
}

// Names are tried before numbers. An empty name holds the place of an index that has none: among
// "a", "" and "c", the text "c" gives 2, while an empty text matches nothing.
int DataNode::Choice(std::span<const std::string_view> names) const {
    if (const auto found = std::ranges::find(names, Text()); found != names.end() && !_text.empty())
        return static_cast<int>(found - names.begin());
    if (const auto number = ParseNumber<int>(_text))
        return *number;
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    Fail(fmt::format("\"{}\" is not one of {}", _text, fmt::join(choices, ", ")));
}

void DataNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    if (!IsMap() && !IsNull())
        Fail("expected a map");
    for (const DataNode& value : _items) {
        // Fails on the child, not on the map, so that the message points to the line of the
        // unknown key.
        if (std::ranges::find(keys, value._key) == keys.end())
            value.Fail(fmt::format("unknown key \"{}\" (known: {})", value._key, fmt::join(keys, ", ")));
    }
}

std::string DataNode::Where() const {
    return fmt::format("{}:{}", _file ? *_file : "content", _line);
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

// Maps are merged key by key at every depth, and anything else is replaced whole, lists included.
// {a: 1, b: [1, 2]} under {b: [3], c: 4} becomes {a: 1, b: [3], c: 4}.
void DataNode::Merge(const DataNode& over) {
    if (!IsMap() || !over.IsMap()) {
        // Copied before this node changes, so `over` may even lie inside it. The node keeps its
        // own key, by which its parent finds it.
        DataNode replacement = over;
        replacement._key = std::move(_key);
        *this = std::move(replacement);
        return;
    }
    for (const DataNode& value : over) {
        if (DataNode* own = Find(value._key))
            own->Merge(value);
        else
            _items.push_back(value);
    }
}

// Null becomes a map, so a blank node can be filled key by key. The returned reference holds only
// until a key is added to or removed from this map, since the items may then move.
DataNode& DataNode::Set(std::string_view key, DataNode value) {
    if (!IsMap() && !IsNull())
        Fail("expected a map");
    _kind = Kind::Map;
    value._key = key;
    if (DataNode* own = Find(value._key))
        return *own = std::move(value);
    return _items.emplace_back(std::move(value));
}

void DataNode::Remove(std::string_view key) {
    if (const DataNode* value = Find(key))
        _items.erase(_items.begin() + (value - _items.data()));
}

// The key, line and file stay, so the node keeps its place in its parent and errors still point to
// where it came from.
void DataNode::SetText(std::string text) {
    _kind = Kind::Scalar;
    _text = std::move(text);
    _items.clear();
}

// Takes over the place but not the key, so that a failure in the new node is reported at this
// node's file and line.
DataNode DataNode::Blank(Kind kind) const {
    DataNode blank;
    blank._kind = kind;
    blank._line = _line;
    blank._file = _file;
    return blank;
}
