#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "ui/hero/UICharacterWindow.h"
#include "ui/kit/UIGlobalContext.h"

/// The hero window open over a screen of its own, for the playing hero of GameTest.
class HeroWindowTest : public GameTest {
protected:
    HeroWindowTest() {
        Spawn("children: {Assets: {extends: Services/AssetManager}, Sounds: {extends: Services/UISFXPlayer}, "
              "Gamepad: {extends: ui/Gamepad}, Ads: {extends: Services/UIAdsManager}}");
    }

    UICharacterWindow& OpenWindow() {
        Node& screen = Spawn("{components: {Canvas: }}");
        _window =
            &UIWindow::Open(Template<UICharacterWindow>("ui/hero/CharacterWindow"), screen.GetComponent<Canvas>());
        Step();
        return *_window;
    }

    /// Taps the key at that path below the topmost window, and lets two frames pass.
    void Tap(std::string_view path) {
        Node* key = TopWindow().Find(path);
        ASSERT_TRUE(key) << path;
        Fingers::Tap(*key);
        Step(2);
    }

    /// The only one there is, shown or hidden.
    template <class Component>
    static Component& Find() {
        const auto all = Scene::FindAll<Component>(Search::All);
        if (all.empty())
            throw std::runtime_error("none in the scene");
        return *all.front();
    }

    std::string TextAt(std::string_view path) { return TopWindow().Find(path)->Require<Label>().PlainText(); }

    Node& TopWindow() const { return UIGlobalContext::ActiveCanvas.back()->GetNode(); }

private:
    UICharacterWindow* _window = nullptr;
};
