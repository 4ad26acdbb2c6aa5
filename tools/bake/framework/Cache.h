#pragma once

#include "bake/framework/Job.h"

#include <optional>

namespace bake {

/// Baked files by their paths from the output folder, each with the hash of its bytes.
using FileHashes = std::map<std::string, std::string>;

/// Lines of a hash, a space and a path.
std::string ToText(const FileHashes& files);
FileHashes FileHashesFrom(std::string_view text);

/// The results of earlier jobs, found again by everything that went into them. Several bakes may share one.
class Cache {
public:
    explicit Cache(Folders folders) : _folders(std::move(folders)) {}

    /// What a job of this key wrote when all it read was as it is now.
    std::optional<FileHashes> Find(const std::string& key) const;
    FileHashes Store(const std::string& key, const Job& job) const;

    std::filesystem::path PathOf(const std::string& hash) const { return _folders.Cache / "files" / hash; }

private:
    Folders _folders;
};

} // namespace bake
