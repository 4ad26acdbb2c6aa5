/*
 * Keeps baked files under the hash of their bytes, and for each job key a folder of records that
 * tie inputs to outputs. Find returns the outputs of a record whose inputs all still match and
 * whose files all still exist. A key can have several records, because the other inputs of a job
 * may differ between bakes.
 */
#include "bake/framework/Cache.h"

#include "bake/framework/Hash.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace bake {

namespace {

/// A job's record lists its inputs, then this, then its outputs.
constexpr std::string_view DIVIDER = "--\n";
constexpr std::string_view RECORD_ENDING = ".record";

} // namespace

std::string ToText(const FileHashes& files) {
    std::string text;
    for (const auto& [path, hash] : files)
        text += hash + " " + path + "\n";
    return text;
}

FileHashes FileHashesFrom(std::string_view text) {
    FileHashes files;
    for (const std::string_view line : Split(text, '\n')) {
        // Splits at the first space, so a path may hold spaces. Lines without one are skipped,
        // which covers the divider that Find leaves at the head of the outputs.
        if (const std::size_t space = line.find(' '); space != std::string_view::npos)
            files.emplace(line.substr(space + 1), line.substr(0, space));
    }
    return files;
}

std::optional<FileHashes> Cache::Find(const std::string& key) const {
    FileHashes seen;
    const auto isUnchanged = [&](const auto& input) {
        // Records of one key tend to share inputs, so each is fingerprinted once per search.
        if (!seen.contains(input.first))
            seen[input.first] = Job::Fingerprint(_folders, input.first);
        return seen[input.first] == input.second;
    };
    const auto isKept = [this](const auto& output) { return std::filesystem::exists(PathOf(output.second)); };

    const auto folder = _folders.Cache / "jobs" / key;
    for (const std::string& name : ListFiles(folder)) {
        if (!name.ends_with(RECORD_ENDING))
            continue;
        const std::string record = ReadFile(folder / name);
        const std::size_t divider = record.find(DIVIDER);
        if (divider == std::string::npos ||
            !std::ranges::all_of(FileHashesFrom(record.substr(0, divider)), isUnchanged))
            continue;
        if (FileHashes outputs = FileHashesFrom(record.substr(divider)); std::ranges::all_of(outputs, isKept))
            return outputs;
    }
    return std::nullopt;
}

FileHashes Cache::Store(const std::string& key, const Job& job) const {
    FileHashes outputs;
    // Equal bytes share one file. The outputs are written before the record that refers to them.
    for (const auto& [path, bytes] : job.Outputs())
        WriteFile(PathOf(outputs[path] = Hash(bytes)), bytes);
    const std::string inputs = ToText(job.Inputs());
    // Named after its inputs, so baking again from the same ones replaces the record instead of
    // adding another.
    WriteFile(_folders.Cache / "jobs" / key / Hash(inputs).append(RECORD_ENDING),
              std::string(inputs).append(DIVIDER).append(ToText(outputs)));
    return outputs;
}

} // namespace bake
