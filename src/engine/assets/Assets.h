#pragma once

#include "engine/core/DataNode.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The baked files that ship with the game, by their paths from the asset folder, and the cache of what has been
/// loaded from them. A missing or damaged file raises a ContentError.
class Assets {
public:
    using Loader = std::shared_ptr<void> (*)(const std::string& path);

    /// Forgets all that was loaded and reads from these folders; the first that has a file wins.
    static void SetFolders(std::vector<std::filesystem::path> folders);

    static bool Exists(const std::string& path);
    static std::filesystem::path PathOf(const std::string& path);
    static std::string Read(const std::string& path);
    static DataNode ReadData(const std::string& path);

    /// The files in and below `folder` ("sprites/items/") that have that ending, sorted, without folder and ending.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    /// What `load` makes of the file, loaded only once. Asset<T> is the typed way to this.
    static std::shared_ptr<void> Get(const std::string& path, Loader load);

    /// Frees what nothing holds and nothing has asked for in the last few scenes. Called at each change of scene.
    static void ReleaseUnused();

    /// Content names a file at `where`: fails there if it is missing.
    static void Mention(const DataNode& where, const std::string& path, Loader load);

    /// Whatever content names is loaded only when it is first used. The content check sets this to be told of each
    /// such thing, with a function that loads it now.
    static inline std::function<void(std::function<void()> load)> OnDeferred;
};
