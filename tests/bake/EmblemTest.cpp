/*
 * Puts a failing npm in place of the real one and checks that a download which fails is not tried
 * again for each emblem file, though each one reports the failure.
 */
#include "bake/emblem/Drawings.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

/// Puts a folder with a failing `npm` of its own, which notes each call, first on the search path.
class OfflineNpm {
public:
    OfflineNpm() : _path(std::getenv("PATH")) {
        const auto npm = _folder.Path() / "npm";
        WriteFile(npm, "#!/bin/sh\necho call >> \"$(dirname \"$0\")/calls\"\nexit 1\n");
        chmod(npm.c_str(), S_IRWXU);
        // The old path stays behind the new folder, because the script itself needs to find
        // dirname.
        setenv("PATH", (_folder.Path().string() + ":" + _path).c_str(), 1);
    }
    ~OfflineNpm() { setenv("PATH", _path.c_str(), 1); }

    std::size_t Calls() const {
        const auto calls = _folder.Path() / "calls";
        // The script adds one line for each call, and the file does not exist before the first.
        return std::filesystem::exists(calls) ? std::ranges::count(ReadFile(calls), '\n') : 0;
    }

private:
    TemporaryFolder _folder;
    std::string _path;
};

TEST(Emblems, AFailedDownloadIsTriedOnceAndEveryEmblemFileSaysWhy) {
    const OfflineNpm npm;
    const TemporaryFolder cache;
    const bake::Folders folders{.Cache = cache.Path()};
    for (const char* sheet : {"skills", "quests", "icons"}) {
        const bake::Job job(folders, fmt::format("sprites/{}.emblems.yaml", sheet), sheet);
        EXPECT_THAT([&] { bake::Drawings drawings(job); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("could not be fetched")));
    }
    // Three sheets failed, but only the first of them ran npm.
    EXPECT_EQ(npm.Calls(), 1u);
    EXPECT_FALSE(std::filesystem::exists(bake::Job(folders, "", "").Downloads() / "iconify-json-game-icons-1.2.4.tgz"));
}

} // namespace
