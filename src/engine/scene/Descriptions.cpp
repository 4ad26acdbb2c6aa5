/*
 * Builds complete node descriptions out of named YAML templates. Raw templates are gathered on
 * demand into `_written`, from a file of their own or from the set files of their folder. Resolved
 * turns a raw template into a finished map through Resolve and Apply, and keeps the result in
 * `_resolved`. Apply comes back to Resolved for every base, at any depth of children, so the names
 * in progress are tracked in `_resolving`. Nothing here empties the two caches, so a template is
 * read and resolved once per object.
 */
#include "engine/scene/Descriptions.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

const std::string TEMPLATES = "templates/";
constexpr std::string_view SET_ENDING = ".set.yaml";
constexpr std::string_view REMOVE = "remove";
constexpr std::string_view NUMBER_MARK = "$i";
constexpr std::string_view NAME_MARK = "$name";
constexpr std::string_view ENDING_MARK = "$e";
constexpr std::array NODE_VALUES{"tag", "layer", "active", "position", "rotation", "scale"};
constexpr std::array STRUCTURE_KEYS{"extends", "abstract", "count", "components", "children"};

bool IsOneOf(const std::string& key, std::span<const char* const> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// The folder with its closing slash: "ui/button" gives "ui/". Without a slash, rfind returns npos,
// which wraps to 0 when 1 is added, so "button" gives an empty folder.
std::string FolderOf(const std::string& name) {
    return name.substr(0, name.rfind('/') + 1);
}

void RequireMap(const DataNode& data) {
    if (!data.IsMap() && !data.IsNull())
        data.Fail("expected a map");
}

/// The map under `key`, made if it is not there yet.
DataNode& MapAt(DataNode& parent, const std::string& key, const DataNode& where) {
    DataNode* map = parent.Find(key);
    return map ? *map : parent.Set(key, where.Blank(DataNode::Kind::Map));
}

// Tells the caller to skip the entry, since it has been dealt with. Removing what the map does not
// hold is an error, so a misspelt name does not pass unnoticed.
bool Removes(DataNode& map, const DataNode& entry) {
    if (!entry.IsScalar() || entry.Text() != REMOVE)
        return false;
    if (!map.Has(entry.Key()))
        entry.Fail(fmt::format("there is no \"{}\" to remove", entry.Key()));
    map.Remove(entry.Key());
    return true;
}

void ApplyComponents(DataNode& components, const DataNode& written) {
    RequireMap(written);
    for (const DataNode& entry : written) {
        if (Removes(components, entry))
            continue;
        RequireMap(entry);
        // An entry with a null value still adds its component, with an empty map of fields.
        DataNode& fields = MapAt(components, entry.Key(), entry);
        if (entry.IsMap())
            fields.Merge(entry);
    }
}

bool HasField(const ComponentType& type, std::string_view field) {
    // Only an instance can describe its fields, so a throwaway component is made for each
    // question.
    const auto sample = type.Make();
    return Fields::Of(*sample).Has(field);
}

void ApplyField(DataNode& node, const DataNode& value) {
    DataNode* target = nullptr;
    // The walk goes on after a match, because a field that two components share has to be refused,
    // not given to the first.
    for (DataNode& component : MapAt(node, "components", value).Items()) {
        if (!HasField(TreeBuilder::TypeOf(component), value.Key()))
            continue;
        if (target)
            value.Fail(fmt::format("both {} and {} have a field \"{}\"", target->Key(), component.Key(), value.Key()));
        target = &component;
    }
    if (!target)
        value.Fail(fmt::format("unknown field \"{}\": no component of this node has it", value.Key()));
    MapAt(*target, value.Key(), value).Merge(value);
}

// Works through the whole subtree but changes only the texts of scalars; a mark in a key stays as
// it is.
void FillIn(DataNode& data, std::string_view mark, const std::string& text) {
    if (data.IsScalar())
        data.SetText(ReplaceAll(data.Text(), mark, text));
    for (DataNode& item : data.Items())
        FillIn(item, mark, text);
}

/// The templates that one entry of a set stands for, by name: itself, or one for each of its `endings`.
std::map<std::string, DataNode> TemplatesOf(const DataNode& entry) {
    const bool isEndingPlaced = entry.Key().find(ENDING_MARK) != std::string::npos;
    // Without a mark the ending goes last: "door" with the endings "_red" and "_blue" gives
    // "door_red" and "door_blue", while "door$e_big" gives "door_red_big" and "door_blue_big".
    const std::string pattern = isEndingPlaced ? entry.Key() : entry.Key() + std::string(ENDING_MARK);
    std::map<std::string, DataNode> templates;
    for (const std::string& ending : entry.Get("endings", std::vector{std::string()})) {
        const std::string name = ReplaceAll(pattern, ENDING_MARK, ending);
        // Each ending starts from a fresh copy, as filling in uses up the marks. An ending listed
        // twice overwrites its first copy.
        DataNode& one = templates[name] = entry;
        // Apply does not know this key and would take it for a component's field.
        one.Remove("endings");
        // The name filled in has no folder; ReadSetsIn puts that in front later.
        FillIn(one, NAME_MARK, name);
        FillIn(one, ENDING_MARK, ending);
    }
    return templates;
}

} // namespace

// A file of its own is tried before the sets of the folder. The pointer stays good while other
// templates are read, because a std::map does not move its elements and none is erased.
const DataNode* Descriptions::FindWritten(const std::string& name) {
    if (!_written.contains(name)) {
        if (const std::string file = TEMPLATES + name + ".yaml"; Assets::Exists(file))
            _written[name] = Assets::ReadData(file);
        else
            ReadSetsIn(FolderOf(name));
    }
    const auto found = _written.find(name);
    return found == _written.end() ? nullptr : &found->second;
}

// Reads everything under the folder first, then picks from `_written`, so templates from sets are
// listed beside those with their own file. The names come out sorted, by the order of the map.
std::vector<std::string> Descriptions::List(std::string_view folder) {
    ReadSetsIn(FolderOf(std::string(folder)));
    for (const std::string& file : Assets::List(TEMPLATES + std::string(folder), ".yaml")) {
        const std::string name = std::string(folder) + file;
        if (name.ends_with(".set"))
            ReadSetsIn(FolderOf(name));
        else
            FindWritten(name);
    }
    std::vector<std::string> names;
    for (const auto& [name, written] : _written) {
        // This asks the template as written, not resolved, so one that extends an abstract base is
        // still listed.
        if (name.starts_with(folder) && !written.Get("abstract", false))
            names.push_back(name);
    }
    return names;
}

void Descriptions::ReadSetsIn(const std::string& folder) {
    if (!_foldersRead.insert(folder).second)
        return;
    for (const std::string& set : Assets::List(TEMPLATES + folder, SET_ENDING)) {
        // A slash means that the set lies in a subfolder. Its templates are named after that
        // folder, so it waits for a call with that one.
        if (set.find('/') != std::string::npos)
            continue;
        const DataNode file = Assets::ReadData(fmt::format("{}{}{}{}", TEMPLATES, folder, set, SET_ENDING));
        RequireMap(file);
        for (const DataNode& entry : file) {
            for (const auto& [bareName, written] : TemplatesOf(entry)) {
                const std::string name = folder + bareName;
                // A template with its own file may not have been read yet, so looking in
                // `_written` alone would miss the clash.
                if (Assets::Exists(TEMPLATES + name + ".yaml") || !_written.emplace(name, written).second)
                    entry.Fail(fmt::format("there is another template called \"{}\"", name));
            }
        }
    }
}

const DataNode& Descriptions::Resolved(const std::string& name) {
    if (const auto found = _resolved.find(name); found != _resolved.end())
        return found->second;
    const DataNode* written = FindWritten(name);
    if (!written)
        throw ContentError(fmt::format("{}{}.yaml: this template is missing", TEMPLATES, name));
    // If "a" extends "b" and "b" extends "a", the second request for "a" finds it still in
    // progress and stops here instead of recursing forever. A child that extends the template
    // around it is caught in the same way.
    if (!_resolving.insert(name).second)
        written->Fail(fmt::format("the template \"{}\" holds itself", name));
    try {
        // The right side is evaluated first, so the entry appears only once Resolve has succeeded.
        // An entry made earlier would answer a circular request with an empty map.
        _resolved[name] = Resolve(*written);
    } catch (...) {
        // A name left behind after a failure would make the next attempt look like a circle.
        _resolving.erase(name);
        throw;
    }
    _resolving.erase(name);
    return _resolved[name];
}

DataNode Descriptions::Resolve(const DataNode& written) {
    DataNode node = written.Blank(DataNode::Kind::Map);
    Apply(node, written);
    return node;
}

void Descriptions::Apply(DataNode& node, const DataNode& written) {
    RequireMap(written);
    // Bases come first, in the order written, so that each later one and then the node's own
    // content are laid over them.
    for (const DataNode& base : written.Optional("extends").OneOrMany())
        ApplyBase(node, base);
    if (const DataNode* components = written.Find("components"))
        ApplyComponents(MapAt(node, "components", *components), *components);
    if (const DataNode* children = written.Find("children"))
        ApplyChildren(MapAt(node, "children", *children), *children);

    // Direct values come last, because ApplyField searches the components that the bases and this
    // node have brought in. Keys in NODE_VALUES go to the node even if a component has a field of
    // that name; structure keys are passed over and so do not reach the result.
    for (const DataNode& value : written) {
        if (IsOneOf(value.Key(), NODE_VALUES))
            node.Set(value.Key(), value);
        else if (!IsOneOf(value.Key(), STRUCTURE_KEYS))
            ApplyField(node, value);
    }
}

void Descriptions::ApplyBase(DataNode& node, const DataNode& name) {
    // Checked here so that the error points at the `extends` entry; Resolved could only say that
    // the file is missing.
    if (!FindWritten(name.Text()))
        name.Fail(fmt::format("unknown template \"{}\"", name.Text()));
    node.Merge(Resolved(name.Text()));
}

void Descriptions::ApplyChildren(DataNode& children, const DataNode& written) {
    RequireMap(written);
    for (const DataNode& child : written) {
        if (Removes(children, child))
            continue;
        if (!child.Has("count")) {
            ApplyChild(children, child.Key(), child);
            continue;
        }
        // "lamp" with a count of 3 becomes "lamp1", "lamp2" and "lamp3", each from its own copy
        // with "$i" filled in. A count of zero or less adds none. Counted children nested inside
        // get the outer number for their marks, as FillIn reaches them first.
        for (int number = 1, count = child["count"].As<int>(); number <= count; ++number) {
            DataNode numbered = child;
            FillIn(numbered, NUMBER_MARK, std::to_string(number));
            ApplyChild(children, child.Key() + std::to_string(number), numbered);
        }
    }
}

// A name may be a path into children that already exist: "panel/title" finds "panel", then applies
// the rest to its child "title". Only the last part may be new; a missing earlier part is an
// error.
void Descriptions::ApplyChild(DataNode& children, const std::string& name, const DataNode& written) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) {
        Apply(MapAt(children, name, written), written);
        return;
    }
    DataNode* between = children.Find(name.substr(0, slash));
    if (!between)
        written.Fail(fmt::format("there is no child \"{}\"", name.substr(0, slash)));
    ApplyChild(MapAt(*between, "children", written), name.substr(slash + 1), written);
}
