#pragma once

#include "engine/platform/Display.h"
#include "engine/storage/FolderLock.h"

#include <memory>
#include <optional>
#include <vector>

/// The running engine: brings its systems up, runs their frames in order, and takes them down again. One at a time.
class Application {
public:
    struct Options {
        std::string Title;
        /// Where the saves live.
        std::filesystem::path DataFolder;
        /// Looked into before the game's own assets.
        std::vector<std::filesystem::path> ExtraAssetFolders;
        glm::ivec2 Size{1280, 720};
        /// With none, the game runs without drawing.
        std::optional<Display::Mode> DisplayMode;
        bool HasSound = false;
        std::uint64_t Seed = 0;
    };

    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Plays in real time until the game or the player ends it.
    void Run();

    /// One frame of the game, `seconds` after the one before, without drawing it.
    void Update(double seconds);
    /// Draws the game as it stands, opening an offscreen display if there is none.
    void Draw();
    /// As when the player drags the window to another size.
    void Resize(glm::ivec2 size);

    static std::filesystem::path AssetFolder();
    static const std::filesystem::path& DataFolder();
    /// Ends the game after this frame.
    static void Quit();
    static bool IsQuitting();

private:
    void OpenDisplay(Display::Mode mode);
    void ShutDown();

    Options _options;
    FolderLock _dataFolderLock{_options.DataFolder};
    std::unique_ptr<Display> _display;
};
