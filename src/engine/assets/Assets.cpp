/*
 * Finds files by their relative paths across several folders and caches what loaders make of them.
 * SetFolders builds the index that all lookups use, so it must run before them. Get fills the
 * cache on demand, and ReleaseUnused empties it by counting scenes.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

#include <map>

namespace {

/// Two levels with their loading scenes: what every level uses stays loaded.
constexpr int SCENES_TO_KEEP_UNUSED = 4;

struct Loaded {
    std::shared_ptr<void> Value;
    int ScenesUnused = 0;
};

// Sorted by path, which List relies on; the transparent comparison lets it search with a
// string_view.
std::map<std::string, std::filesystem::path, std::less<>> folderOfFile;
// The loader is part of the key, so one file can be held as several types without mixing up their
// untyped pointers.
std::map<std::pair<std::string, Assets::Loader>, Loaded> loaded;

} // namespace

void Assets::SetFolders(std::vector<std::filesystem::path> folders) {
    loaded.clear();
    folderOfFile.clear();
    for (const auto& folder : folders) {
        // Emplacing never replaces an entry, so a file keeps the first folder that has it.
        for (std::string& file : ListFiles(folder))
            folderOfFile.emplace(std::move(file), folder);
    }
}

bool Assets::Exists(const std::string& path) {
    return folderOfFile.contains(path);
}

std::filesystem::path Assets::PathOf(const std::string& path) {
    const auto found = folderOfFile.find(path);
    if (found == folderOfFile.end())
        throw ContentError(fmt::format("{}: this asset is missing", path));
    return found->second / path;
}

std::string Assets::Read(const std::string& path) {
    return ReadFile(PathOf(path));
}

DataNode Assets::ReadData(const std::string& path) {
    return DataNode::Parse(Read(path), path);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    // Paths with the same start lie next to each other, so the walk begins at the first and stops
    // at the first that differs.
    for (auto file = folderOfFile.lower_bound(folder); file != folderOfFile.end(); ++file) {
        const std::string& path = file->first;
        if (!path.starts_with(folder))
            break;
        if (path.ends_with(ending))
            names.push_back(path.substr(folder.size(), path.size() - folder.size() - ending.size()));
    }
    return names;
}

std::shared_ptr<void> Assets::Get(const std::string& path, Loader load) {
    // A new key gets an empty entry. If loading throws, it stays empty and the next call tries
    // again. A loader may itself ask for other assets, as additions to a map leave this reference
    // valid.
    Loaded& entry = loaded[{path, load}];
    entry.ScenesUnused = 0;
    try {
        if (!entry.Value)
            entry.Value = load(path);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: this asset is damaged ({})", path, error.what()));
    }
    return entry.Value;
}

void Assets::ReleaseUnused() {
    // A count of 1 means that only the cache holds it. The fifth scene change in a row without a
    // use or a holder removes the entry.
    for (auto& [key, entry] : loaded)
        entry.ScenesUnused = entry.Value.use_count() > 1 ? 0 : entry.ScenesUnused + 1;
    std::erase_if(loaded, [](const auto& item) { return item.second.ScenesUnused > SCENES_TO_KEEP_UNUSED; });
}

void Assets::Mention(const DataNode& where, const std::string& path, Loader load) {
    if (!Exists(path))
        where.Fail(fmt::format("the asset {} is missing", path));
    // Path and loader are captured by value, so the function can run after this call has ended.
    if (OnDeferred)
        OnDeferred([path, load] { Get(path, load); });
}
