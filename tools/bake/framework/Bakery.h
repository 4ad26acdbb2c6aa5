#pragma once

#include "bake/framework/Cache.h"

namespace bake {

/// Brings the output folder up to date with the content folder, baking only what has changed.
class Bakery {
public:
    Bakery(Folders folders, std::vector<Baker> bakers);

    /// Returns a line for each source that failed.
    std::vector<std::string> Run();

private:
    struct Task {
        const Baker* Kind;
        std::string Source;
        std::string CodeHash;
    };

    std::vector<Task> FindTasks(int stage) const;
    std::string HashCode(const Baker& baker) const;
    void RunTask(const Task& task);
    FileHashes Bake(const Task& task, const std::string& key);
    void Publish(const Task& task, const FileHashes& outputs);
    void RemoveLeftovers();

    Folders _folders;
    std::vector<Baker> _bakers;
    Cache _cache;
    std::filesystem::path _ledger;
    FileHashes _published; ///< By the last run.

    std::mutex _mutex;
    FileHashes _outputs;
    std::vector<std::string> _failures;
};

} // namespace bake
