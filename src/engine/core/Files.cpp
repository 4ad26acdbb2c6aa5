/*
 * Reads and writes whole files, lists folders and keeps scratch folders. WriteFile leaves the
 * target alone until all bytes are in a partial file beside it, which a rename then puts in its
 * place. A random suffix keeps partial files and temporary folders of programs running side by
 * side apart.
 */
#include "engine/core/Files.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string UniqueSuffix() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

} // namespace

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        throw FatalError(fmt::format("cannot read {}: {}", path.string(), error.message()));
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw FatalError(fmt::format("cannot read {}: {}", path.string(), std::strerror(errno)));
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // In the same folder as the target, since a rename cannot cross file systems.
    const fs::path partial = path.string() + "." + UniqueSuffix();
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    file.close();
    if (file)
        fs::rename(partial, path, error);
    else
        error = std::error_code(errno, std::generic_category());
    if (!file || error) {
        // Taken first, because the removal overwrites `error`.
        const std::string reason = error.message();
        fs::remove(partial, error);
        throw FatalError(fmt::format("cannot write {}: {}", path.string(), reason));
    }
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    // Joining with "" adds the trailing slash: for "data" the length is 5, which cuts
    // "data/maps/a" to "maps/a".
    const std::size_t prefixLength = (folder / "").generic_string().size();
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            files.push_back(entry.path().generic_string().substr(prefixLength));
    }
    // The order in which a directory is walked is unspecified.
    std::ranges::sort(files);
    return files;
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / ("stonehall-" + UniqueSuffix())) {
    fs::create_directory(_path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}
