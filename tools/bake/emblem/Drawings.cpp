/*
 * Fetches a packed icon collection once, keeps the vector markup of its icons by name, and renders
 * one on request as a mask. The constructor makes sure that the archive is present and matches its
 * checksum, then unpacks the icon list in memory. Draw needs only that map, so one object can
 * serve many drawings.
 */
#include "bake/emblem/Drawings.h"

#include "bake/image/Svg.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace bake {

namespace {

// The version, the archive's name and the checksum belong together and must change together.
constexpr const char* PACKAGE = "@iconify-json/game-icons@1.2.4";
constexpr const char* ARCHIVE = "iconify-json-game-icons-1.2.4.tgz";
constexpr std::string_view ARCHIVE_SHA256 = "f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4";
constexpr float DRAWING_SIZE = 512;

/// A text that GLib made, which this frees.
std::string Take(gchar* text) {
    const std::unique_ptr<gchar, decltype(&g_free)> owned(text, g_free);
    return text ? text : "";
}

/// Runs a program in a folder, with no shell in between, and returns what it printed.
std::string Run(const fs::path& folder, std::vector<const char*> arguments) {
    // GLib finds the end of the arguments by a null pointer.
    arguments.push_back(nullptr);
    gchar* output = nullptr;
    int status = 0;
    const bool started = g_spawn_sync(folder.c_str(), const_cast<gchar**>(arguments.data()), nullptr,
                                      G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, nullptr, &status, nullptr);
    // Takes ownership before the check below, so the output is freed even when that throws.
    std::string printed = Take(output);
    if (!started || status != 0)
        throw FatalError(fmt::format("{} failed, so {} could not be fetched", arguments.front(), PACKAGE));
    return printed;
}

bool IsIntact(const fs::path& archive) {
    if (!fs::exists(archive))
        return false;
    const std::string bytes = ReadFile(archive);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    return Take(g_compute_checksum_for_data(G_CHECKSUM_SHA256, data, bytes.size())) == ARCHIVE_SHA256;
}

void Download(const fs::path& archive) {
    // The download lands in a temporary folder and is copied to its real place after the checksum
    // matches, so a broken one never replaces the archive.
    const TemporaryFolder folder;
    Run(folder.Path(), {"npm", "pack", "--loglevel=error", "--ignore-scripts", PACKAGE});
    if (!IsIntact(folder.Path() / ARCHIVE))
        throw FatalError(fmt::format("{} does not have the expected SHA-256", PACKAGE));
    WriteFile(archive, ReadFile(folder.Path() / ARCHIVE));
}

void Fetch(const fs::path& archive) {
    static std::mutex oneAtATime;
    // Every emblem file asks; after one failure the others are told the same at once, not after another download.
    static std::string failure;
    // Held for the whole download: other threads wait here, then find the archive intact or the
    // failure recorded.
    const std::scoped_lock lock(oneAtATime);
    if (!failure.empty())
        throw FatalError(failure);
    if (IsIntact(archive))
        return;
    try {
        Download(archive);
    } catch (const FatalError& error) {
        failure = error.what();
        throw;
    }
}

} // namespace

Drawings::Drawings(const Job& job) {
    Fetch(job.Downloads() / ARCHIVE);
    // Runs in the downloads folder and writes the single file to standard output, so nothing is
    // unpacked to disk.
    const auto collection =
        nlohmann::json::parse(Run(job.Downloads(), {"tar", "-xzOf", ARCHIVE, "package/icons.json"}));
    for (const auto& [name, icon] : collection.at("icons").items())
        _bodies.emplace(name, icon.at("body"));
}

Mask Drawings::Draw(const DataNode& name, int size, float share, float turn) const {
    const auto body = _bodies.find(name.Text());
    if (body == _bodies.end())
        name.Fail(fmt::format("the collection has no drawing called '{}'", name.Text()));
    // SVG applies the transforms from right to left: centre the drawing on the origin, scale, then
    // turn. With share 0.9 an edge 256 units from the centre lands at 256 * 1.8 / 512 = 0.9, where
    // the view box reaches 1.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-1 -1 2 2">)"
                    R"svg(<g transform="rotate({0}) scale({1}) translate({2} {2})">{3}</g></svg>)svg",
                    turn, 2 * share / DRAWING_SIZE, -DRAWING_SIZE / 2, body->second);
    return AlphaOf(RenderSvg(document, size, size));
}

} // namespace bake
