#pragma once

#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

/// A test with the engine running on the game's real assets, without a screen, and with an empty scene and data folder.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();

    /// Puts a tree into the scene, written as a template would be.
    static Node& Spawn(std::string_view yaml, Node* parent = nullptr);

    /// Adds or replaces a file among the assets, for this test.
    void AddAsset(const std::string& path, std::string_view bytes);

    void Step(int frames = 1);
    void RunFor(double seconds);

    /// Ends the engine and starts it again on the same data folder, as the next launch would.
    void Relaunch();

    const std::filesystem::path& DataFolder() const { return _data.Path(); }
    Application& App() { return *_application; }

private:
    std::uint64_t _launches = 0;
    TemporaryFolder _data;
    TemporaryFolder _assets;
    std::optional<Application> _application;
};
