/*
 * Runs bakers over the content folder stage by stage, and takes a job's outputs from the cache
 * when its inputs are unchanged. Tasks of a stage run in parallel and share `_outputs` and
 * `_failures` under the mutex, while `_published` is only read by then. A ledger beside the output
 * folder records what a finished run published, which lets the next one skip files that are
 * already in place.
 */
#include "bake/framework/Bakery.h"

#include "bake/framework/Hash.h"
#include "bake/framework/Parallel.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <set>

namespace fs = std::filesystem;

namespace bake {

namespace {

/// Quicker jobs are not worth a line.
constexpr double SHORTEST_REPORTED_SECONDS = 0.05;

bool Takes(const Baker& baker, const std::string& source) {
    return source.starts_with(baker.Folder) && source.ends_with(baker.Ending);
}

} // namespace

// The cache is built from the member, as the parameter has been moved from by then, so `_folders`
// must stay declared before `_cache`. An output folder `out` gets the ledger `out.ledger`, outside
// the folder that RemoveLeftovers clears.
Bakery::Bakery(Folders folders, std::vector<Baker> bakers)
    : _folders(std::move(folders)), _bakers(std::move(bakers)), _cache(_folders),
      _ledger(_folders.Output.string() + ".ledger") {}

std::vector<std::string> Bakery::Run() {
    if (fs::exists(_ledger)) {
        _published = FileHashesFrom(ReadFile(_ledger));
        fs::remove(_ledger); // A run that is cut off leaves no claim about what the output folder holds.
    }

    // The set drops duplicates and puts the stages in rising order.
    std::set<int> stages;
    for (const Baker& baker : _bakers)
        stages.insert(baker.Stage);
    for (const int stage : stages) {
        const std::vector<Task> tasks = FindTasks(stage);
        ParallelFor(tasks.size(), [&](std::size_t index) { RunTask(tasks[index]); });
    }

    // A failed source has no entry in `_outputs`, so cleaning up after a failure would delete what
    // it made in an earlier run.
    if (_failures.empty())
        RemoveLeftovers();
    WriteFile(_ledger, ToText(_outputs));
    return _failures;
}

std::vector<Bakery::Task> Bakery::FindTasks(int stage) const {
    const std::vector<std::string> sources = ListFiles(_folders.Content);
    std::vector<Task> tasks;
    for (const Baker& baker : _bakers) {
        if (baker.Stage != stage)
            continue;
        const std::string codeHash = HashCode(baker);
        for (const std::string& source : sources) {
            if (Takes(baker, source))
                tasks.push_back({&baker, source, codeHash});
        }
    }
    return tasks;
}

std::string Bakery::HashCode(const Baker& baker) const {
    std::string code;
    for (const std::string& folder : baker.Code) {
        for (const std::string& file : ListFiles(_folders.Code / folder))
            code += ReadFile(_folders.Code / folder / file);
    }
    return Hash(code);
}

void Bakery::RunTask(const Task& task) {
    try {
        // A change to the baker's code, the source's path or its content gives a new key. Other
        // files that a job reads are checked by the cache's records.
        const std::string key = Hash(task.CodeHash + task.Source + ReadFile(_folders.Content / task.Source));
        const auto cached = _cache.Find(key);
        // Exceptions stop here, so one bad source does not keep the others from baking.
        Publish(task, cached ? *cached : Bake(task, key));
    } catch (const std::exception& error) {
        const bool namesItsFile = dynamic_cast<const ContentError*>(&error) != nullptr;
        const std::scoped_lock lock(_mutex);
        _failures.push_back(namesItsFile ? error.what() : fmt::format("content/{}: {}", task.Source, error.what()));
    }
}

FileHashes Bakery::Bake(const Task& task, const std::string& key) {
    const auto start = std::chrono::steady_clock::now();
    // For folder `emblems/`, ending `.emblems.yaml` and source `emblems/ui.emblems.yaml`, 23 - 8 -
    // 13 = 2 characters remain: `ui`.
    const std::size_t nameLength = task.Source.size() - task.Kind->Folder.size() - task.Kind->Ending.size();
    Job job(_folders, task.Source, task.Source.substr(task.Kind->Folder.size(), nameLength));
    task.Kind->Bake(job);

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() >= SHORTEST_REPORTED_SECONDS) {
        fmt::print("baked {} in {:.1f} s\n", task.Source, took.count());
        std::fflush(stdout);
    }
    return _cache.Store(key, job);
}

void Bakery::Publish(const Task& task, const FileHashes& outputs) {
    for (const auto& [path, hash] : outputs) {
        const fs::path target = _folders.Output / path;
        const auto before = _published.find(path);
        std::error_code absent;
        // With an error code, `file_size` returns the largest value for a missing file instead of
        // throwing. That matches no real size, so the file is written again.
        if (before == _published.end() || before->second != hash ||
            fs::file_size(target, absent) != fs::file_size(_cache.PathOf(hash)))
            WriteFile(target, ReadFile(_cache.PathOf(hash)));

        // Unwinding releases this lock before the handler in RunTask takes the same mutex to
        // record the failure.
        const std::scoped_lock lock(_mutex);
        if (!_outputs.emplace(path, hash).second)
            throw ContentError(fmt::format("content/{}: another source makes {} too", task.Source, path));
    }
}

void Bakery::RemoveLeftovers() {
    for (const std::string& path : ListFiles(_folders.Output)) {
        if (!_outputs.contains(path))
            fs::remove(_folders.Output / path);
    }
}

} // namespace bake
