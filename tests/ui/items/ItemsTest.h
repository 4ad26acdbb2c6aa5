#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/GameGlobalData.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "ui/kit/UITouchKey.h"

/// A test with the real catalog, new saves, a playing hero, and the services that windows need.
class ItemsTest : public GameTest {
protected:
    ItemsTest() {
        Spawn("children: {Assets: {extends: Services/AssetManager}, Sounds: {extends: Services/UISFXPlayer}, "
              "Gamepad: {extends: ui/Gamepad}}");
    }

    /// A screen to open windows over, holding what the yaml names.
    static Node& SpawnCanvas(const std::string& children) {
        return Spawn("{components: {Canvas: }, children: {" + children + "}}");
    }

    static void Tap(const Node& node, int finger = 0) { Fingers::Tap(node, finger); }
    static void Tap(const Component& component, int finger = 0) { Fingers::Tap(component.GetNode(), finger); }

    static int Gold() { return GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::Gold); }
    static int ItemRows() { return std::stoi(Sql("Select count(*) From Item")); }
};
