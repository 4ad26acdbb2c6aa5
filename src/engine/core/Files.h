#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The whole file. Raises a FatalError that names it when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be: a reader sees the old bytes or the new, never a part.
/// Raises a FatalError that names it when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file in and below `folder`, relative to it, sorted. Empty when there is no such folder.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
