#pragma once

#include "engine/core/DataNode.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace bake {

/// Where the bake reads and writes.
struct Folders {
    std::filesystem::path Content;
    /// The bakers' own sources, whose changes make their results stale.
    std::filesystem::path Code;
    std::filesystem::path Output;
    /// Earlier results by their inputs' hashes, and downloads. Safe to delete.
    std::filesystem::path Cache;
};

/// The baking of one source file. All reading and writing goes through it, which is how the bake knows what to do
/// again after a change. Any thread may call it.
class Job {
public:
    Job(Folders folders, std::string source, std::string name);

    /// The source's path from the content folder: "models/props/Barrel.solid.yaml".
    const std::string& Source() const { return _source; }
    /// That path without the baker's folder and ending: "props/Barrel".
    const std::string& Name() const { return _name; }

    /// A file by its path from the content folder, or by an absolute one.
    std::string ReadText(const std::string& path);
    DataNode ReadData(const std::string& path);
    bool Exists(const std::string& path);
    /// The files in and below a content folder, relative to it, sorted.
    std::vector<std::string> List(const std::string& folder);

    /// A file that an earlier stage wrote, by its path from the output folder.
    std::string ReadBaked(const std::string& path);

    /// Makes a file, by its path from the output folder.
    void Write(const std::string& path, std::string bytes);

    /// A folder that outlasts the bake, for downloads.
    std::filesystem::path Downloads() const { return _folders.Cache / "downloads"; }

    /// What was read, as keys for `Fingerprint`, and what was written.
    const std::map<std::string, std::string>& Inputs() const { return _inputs; }
    const std::map<std::string, std::string>& Outputs() const { return _outputs; }

    /// The present state of one of the `Inputs`.
    static std::string Fingerprint(const Folders& folders, const std::string& input);

private:
    void DependOn(const std::string& input);

    Folders _folders;
    std::string _source;
    std::string _name;
    std::mutex _mutex;
    std::map<std::string, std::string> _inputs;
    std::map<std::string, std::string> _outputs;
};

/// One kind of source file and the function that bakes it.
struct Baker {
    /// It takes the content files whose path starts and ends so. Files that no baker takes are there to be included.
    std::string Folder;
    std::string Ending;
    /// The folders of tools/bake whose code shapes the result.
    std::vector<std::string> Code;
    std::function<void(Job&)> Bake;
    /// All of stage 0 is written before stage 1 starts.
    int Stage = 0;
};

} // namespace bake
