#pragma once

#include <filesystem>

/// Holds the folder of the saves for one running game. The lock leaves no file behind, and the system lifts it however
/// the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Raises a FatalError when it cannot be written or another running game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};
