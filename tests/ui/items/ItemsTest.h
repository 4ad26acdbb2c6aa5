#pragma once

#include "data/AccountResourceManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/GameGlobalData.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "ui/kit/UITouchKey.h"
#include "ui/kit/UIWindow.h"

/// A test with the real catalog, new saves, a playing hero, and the services that windows need.
class ItemsTest : public GameTest {
protected:
    ItemsTest() {
        Spawn("children: {Assets: {extends: Services/AssetManager}, Sounds: {extends: Services/UISFXPlayer}, "
              "Gamepad: {extends: ui/Gamepad}, Ads: {extends: Services/UIAdsManager}}");
    }

    /// A screen to open windows over, holding what the yaml names.
    static Node& SpawnCanvas(const std::string& children) {
        return Spawn("{components: {Canvas: }, children: {" + children + "}}");
    }

    /// Opens a window over nothing, lets the opener wire it, and lets it reach its first frame.
    template <class Window>
    Window& OpenWindow(const std::string& name, const std::function<void(Window&)>& wire = {}) {
        Window& window = UIWindow::Open(Template<Window>(name), nullptr);
        if (wire)
            wire(window);
        Step();
        return window;
    }

    static void Tap(const Node& node, int finger = 0) { Fingers::Tap(node, finger); }
    static void Tap(const Component& component, int finger = 0) { Fingers::Tap(component.GetNode(), finger); }

    /// A finger on the node at that path under the root, and the frame in which it acts.
    void Tap(const Node& root, std::string_view path, int finger = 0) {
        Fingers::Tap(*root.Find(path), finger);
        Step();
    }

    /// Two fingers on the same key in one frame.
    void TapTwice(const Node& root, std::string_view path) {
        Fingers::Tap(*root.Find(path), 0);
        Fingers::Tap(*root.Find(path), 1);
        Step();
    }

    static void Give(GameGlobals::ResourceDictionary resource, int amount) {
        AccountResourceManager::ModifyAccountResourceByAmount(resource, amount);
    }
    static int Held(GameGlobals::ResourceDictionary resource) { return GameGlobalData::GetResourceAmount(resource); }
    static int Gold() { return Held(GameGlobals::ResourceDictionary::Gold); }
    static int ItemRows() { return std::stoi(Sql("Select count(*) From Item")); }
};
