/*
 * Opens the data folder itself and takes an exclusive flock on that descriptor, which is kept
 * until destruction.
 */
#include "engine/storage/FolderLock.h"

#include "engine/core/Errors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs started by exec.
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0)
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                     error ? error.message() : std::strerror(errno)));

    // A file system that knows no locks is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor will not run after this throw, so the descriptor is closed here.
        close(_descriptor);
        throw FatalError(fmt::format("another running copy of the game holds the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}
