#pragma once

#include "engine/assets/Assets.h"

#include <stdexcept>

/// A list of Assets or Templates, each still loaded only at its first use. In content, a name that ends in `*` stands
/// for all that begin so, in the order of their names: "enemies/Brute/Hit*", "portraits/*".
template <class Handle>
class AssetList {
public:
    void Load(const DataNode& data) {
        _handles.clear();
        for (const DataNode& item : data.OneOrMany()) {
            for (const std::string& name : Expand(item)) {
                DataNode entry = item;
                entry.SetText(name);
                _handles.emplace_back().Load(entry);
            }
        }
    }

    bool IsEmpty() const { return _handles.empty(); }
    int Count() const { return static_cast<int>(_handles.size()); }
    const Handle& operator[](int index) const { return _handles.at(static_cast<std::size_t>(index)); }
    auto begin() const { return _handles.begin(); }
    auto end() const { return _handles.end(); }

    /// The first entry whose name, without its folder, is `name`. That there is none is an error.
    const Handle& Find(std::string_view name) const {
        for (const Handle& handle : _handles) {
            if (BareName(handle) == name)
                return handle;
        }
        throw std::runtime_error("no asset of the list is called \"" + std::string(name) + "\"");
    }

    static std::string BareName(const Handle& handle) { return handle.Name().substr(handle.Name().rfind('/') + 1); }

private:
    static std::vector<std::string> Expand(const DataNode& item) {
        const std::string& text = item.Text();
        if (!text.ends_with('*'))
            return {text};
        std::vector<std::string> names = Handle::NamesStartingWith(text.substr(0, text.size() - 1));
        if (names.empty())
            item.Fail("nothing matches \"" + text + "\"");
        return names;
    }

    std::vector<Handle> _handles;
};
