/*
 * Carries out a job's reads and writes and notes what its result rests on. Each read first goes
 * through `DependOn`, which stores a fingerprint of the input under its key, so that asking
 * `Fingerprint` for the same key later shows whether the input has changed. Written files stay in
 * memory, in a map by path.
 */
#include "bake/framework/Job.h"

#include "bake/framework/Hash.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

namespace bake {

namespace {

// An input's key is one of these letters and a path.
constexpr char CONTENT_FILE = 'f';
constexpr char CONTENT_LISTING = 'l';
constexpr char BAKED_FILE = 'b';

} // namespace

Job::Job(Folders folders, std::string source, std::string name)
    : _folders(std::move(folders)), _source(std::move(source)), _name(std::move(name)) {}

std::string Job::ReadText(const std::string& path) {
    DependOn(CONTENT_FILE + path);
    return ReadFile(_folders.Content / path);
}

DataNode Job::ReadData(const std::string& path) {
    return DataNode::Parse(ReadText(path), "content/" + path);
}

bool Job::Exists(const std::string& path) {
    // A missing file is an input too: its fingerprint is "absent", which changes once the file
    // appears.
    DependOn(CONTENT_FILE + path);
    return std::filesystem::is_regular_file(_folders.Content / path);
}

std::vector<std::string> Job::List(const std::string& folder) {
    DependOn(CONTENT_LISTING + folder);
    return ListFiles(_folders.Content / folder);
}

std::string Job::ReadBaked(const std::string& path) {
    DependOn(BAKED_FILE + path);
    return ReadFile(_folders.Output / path);
}

void Job::Write(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(_mutex);
    _outputs[path] = std::move(bytes);
}

void Job::DependOn(const std::string& input) {
    // Made before the lock is taken, so that threads don't wait for each other's file reading.
    std::string fingerprint = Fingerprint(_folders, input);
    const std::scoped_lock lock(_mutex);
    _inputs.emplace(input, std::move(fingerprint));
}

std::string Job::Fingerprint(const Folders& folders, const std::string& input) {
    // An absolute path after the letter replaces the folder altogether.
    const auto path = (input[0] == BAKED_FILE ? folders.Output : folders.Content) / input.substr(1);
    if (input[0] == CONTENT_LISTING)
        return Hash(fmt::format("{}", fmt::join(ListFiles(path), "\n")));
    return std::filesystem::is_regular_file(path) ? Hash(ReadFile(path)) : "absent";
}

} // namespace bake
