#pragma once

#include "engine/scene/Node.h"

/// The one scene that is playing, and the nodes that outlast it.
class Scene {
public:
    /// The name of the scene that is playing; empty before the first.
    static const std::string& Name();
    static bool Exists(const std::string& name);

    /// Replaces the scene at the end of this frame.
    static void Load(std::string name);
    /// Reads the scene on another thread while this one plays on, and replaces it a few frames later.
    static void LoadInBackground(std::string name);
    /// A load has been asked for and has not happened yet.
    static bool IsLoading();

    /// Moves the node out of the scene, to where it lasts across loads.
    static void KeepAcrossLoads(Node& node);

    /// The first shown node with that tag, or else the first hidden one, or null.
    static Node* FindWithTag(std::string_view tag);

    template <class T>
    static T* FindWithTag(std::string_view tag) {
        Node* node = FindWithTag(tag);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Every `T` of the scene and of the lasting nodes. Walks them all.
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::Shown) {
        std::vector<T*> all = Root().GetComponentsInChildren<T>(search);
        for (T* lasting : LastingRoot().GetComponentsInChildren<T>(search))
            all.push_back(lasting);
        return all;
    }

    /// The unnamed nodes that hold the top-level ones.
    static Node& Root();
    static Node& LastingRoot();

    // For the frame loop.
    static void DestroyDoomed();
    static void FinishLoad();
    /// Destroys everything, what lasts too.
    static void Clear();

private:
    friend class Node;

    static Node* MakeRoot();
    static void DestroyChildren(Node& root);
    static void DestroyLater(Node& node);
    /// Keeps something destroyed in memory to the end of the frame.
    static void Bury(std::unique_ptr<Object> destroyed);
    static void NoteTagged(Node& node);
};
