/*
 * Loads and destructions are only noted when asked for and carried out later by the frame loop. A
 * load call stores a request, which FinishLoad turns into the new scene once its frame has come.
 * Doomed nodes wait for DestroyDoomed, which also empties the graveyard; until then, pointers to
 * destroyed objects still point at live memory.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

#include <algorithm>
#include <future>
#include <optional>

namespace {

/// Counted in frames, not by the thread's progress, so that the same input gives the same game.
constexpr int BACKGROUND_LOAD_FRAMES = 2;

struct LoadRequest {
    std::string Name;
    std::future<DataNode> File;
    int DueFrame = 0;
};

std::string currentName;
std::optional<LoadRequest> request;
std::vector<Ref<Node>> doomed;
std::vector<Ref<Node>> tagged;
std::vector<std::unique_ptr<Object>> graveyard;

std::string FileOf(const std::string& scene) {
    return "scenes/" + scene + ".yaml";
}

void Request(std::string name, std::launch policy, int frames) {
    // A deferred read happens inside FinishLoad, at get(); an async one starts here. A background
    // load asked for in frame 100 is due in frame 102.
    auto file = std::async(policy, Assets::ReadData, FileOf(name));
    // A newer request replaces a pending one. If that one is still being read on another thread,
    // the assignment waits for it, as futures from std::async do.
    request = LoadRequest{std::move(name), std::move(file), Time::Frame() + frames};
}

} // namespace

const std::string& Scene::Name() {
    return currentName;
}

bool Scene::Exists(const std::string& name) {
    return Assets::Exists(FileOf(name));
}

void Scene::Load(std::string name) {
    Request(std::move(name), std::launch::deferred, 0);
}

void Scene::LoadInBackground(std::string name) {
    Request(std::move(name), std::launch::async, BACKGROUND_LOAD_FRAMES);
}

bool Scene::IsLoading() {
    return request.has_value();
}

void Scene::KeepAcrossLoads(Node& node) {
    node.SetParent(&LastingRoot());
}

Node* Scene::FindWithTag(std::string_view tag) {
    Node* hidden = nullptr;
    for (Node* node : tagged) {
        // Skips destroyed nodes and entries whose node has since been given another tag.
        if (!node || node->Tag() != tag)
            continue;
        if (node->IsShown())
            return node;
        hidden = hidden ? hidden : node;
    }
    return hidden;
}

Node& Scene::Root() {
    static const std::unique_ptr<Node> root(MakeRoot());
    return *root;
}

Node& Scene::LastingRoot() {
    static const std::unique_ptr<Node> root(MakeRoot());
    return *root;
}

void Scene::DestroyDoomed() {
    // Callbacks may doom further nodes. Each batch is taken out before the walk, so that they land
    // in a fresh vector, and the loop runs until none are left.
    while (!doomed.empty()) {
        for (Node* node : std::exchange(doomed, {})) {
            // Empty if the node has already gone, for example together with an ancestor.
            if (node)
                node->DestroyNow();
        }
    }
    // Routines are dropped while the memory of their owners still exists, so this comes before the
    // graveyard is cleared.
    Routine::DropOrphans();
    if (!graveyard.empty())
        std::erase_if(tagged, [](const Ref<Node>& node) { return !node; });
    graveyard.clear();
}

void Scene::FinishLoad() {
    if (!request || Time::Frame() < request->DueFrame)
        return;
    const auto scene = Templates::Build(request->Name, request->File.get());
    DestroyChildren(Root());
    Assets::ReleaseUnused();
    Memory::HandBackFreed();
    currentName = scene->Name();
    // Reset before Instantiate, so that a creation callback can ask for the next load without
    // losing it.
    request.reset();
    scene->Instantiate();
}

void Scene::Clear() {
    DestroyChildren(Root());
    DestroyChildren(LastingRoot());
    request.reset();
    currentName.clear();
}

Node* Scene::MakeRoot() {
    Node* root = new Node;
    root->_isSceneRoot = true;
    // Set by hand, because a node without a parent would otherwise count as hidden, and all below
    // it too.
    root->_isShown = true;
    return root;
}

void Scene::DestroyChildren(Node& root) {
    // All of it is hidden before any of it goes, so that every OnDisable still finds its neighbours.
    for (Node* child : root.Children())
        child->Destroy();
    for (Node* child : root.Children())
        child->SetActive(false);
    // Counts again each round, since callbacks may add or remove children.
    while (root.ChildCount() > 0)
        root.Child(root.ChildCount() - 1).DestroyNow();
    DestroyDoomed();
}

void Scene::DestroyLater(Node& node) {
    doomed.emplace_back(node);
}

void Scene::Bury(std::unique_ptr<Object> destroyed) {
    graveyard.push_back(std::move(destroyed));
}

void Scene::NoteTagged(Node& node) {
    if (!node.Tag().empty())
        tagged.emplace_back(node);
}
