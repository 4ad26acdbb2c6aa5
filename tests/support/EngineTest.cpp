/*
 * Builds a real Application for each test and drives it frame by frame from the test's own code,
 * so game time passes only through Step and RunFor.
 */
#include "support/EngineTest.h"

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"

EngineTest::EngineTest() {
    Game::RegisterComponents();
    Relaunch();
}

Node& EngineTest::Spawn(std::string_view yaml, Node* parent) {
    return Templates::Build("Test", DataNode::Parse(yaml, "test.yaml"))->Instantiate(parent);
}

void EngineTest::AddAsset(const std::string& path, std::string_view bytes) {
    WriteFile(_assets.Path() / path, bytes);
    Assets::SetFolders({_assets.Path(), Application::AssetFolder()});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _application->Update(FRAME_SECONDS);
}

void EngineTest::RunFor(double seconds) {
    Step(RoundToInt(seconds / FRAME_SECONDS));
}

void EngineTest::Relaunch() {
    // A seed of its own for each launch, or the second would make the first one's GUIDs again.
    _application.reset();
    // Runs while no Application exists, so the next one starts from cleared game state with the
    // data folder left as it was.
    Game::ResetState();
    _application.emplace(
        Application::Options{.DataFolder = _data.Path(), .ExtraAssetFolders = {_assets.Path()}, .Seed = ++_launches});
}
