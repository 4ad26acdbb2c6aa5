/*
 * Spawns the sound player and the gamepad cursor before a test's own canvas, and gives short ways
 * to reach a key by its path or by the cursor.
 */
#pragma once

#include "support/EngineTest.h"
#include "support/Fingers.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UITouchKey.h"

/// A test with the services that windows and keys need.
class KitTest : public EngineTest {
protected:
    KitTest() { Spawn("children: {Sounds: {extends: Services/UISFXPlayer}, Gamepad: {extends: ui/Gamepad}}"); }

    static Node& SpawnCanvas(const std::string& children) {
        return Spawn("{components: {Canvas: }, children: {" + children + "}}");
    }

    static UITouchKey& KeyAt(const Node& root, std::string_view path) { return root.Find(path)->Require<UITouchKey>(); }
    static UIGamepadAssistant& Cursor() { return *UIGamepadAssistant::Instance; }
    // Call it only while the cursor is on a key.
    static std::string CursorKey() { return Cursor().CurrentTouchKey()->GetNode().Name(); }
};
