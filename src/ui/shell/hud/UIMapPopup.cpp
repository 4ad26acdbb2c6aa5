/*
 * Shows the whole level in a window by borrowing the minimap camera: it stops following the hero,
 * widens its view and moves over the middle of the level. UIManager::MapPopupClosed gives the
 * camera back.
 */
#include "ui/shell/hud/UIMapPopup.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "state/AdventureProgressManager.h"
#include "world/minimap/MiniMapCamera.h"

namespace {

using Run = AdventureProgressManager;

// Wider than the 80 that the zoom keys allow.
constexpr float WHOLE_LEVEL_SIZE = 100;
constexpr float UNITS_PER_MAP_CELL = 16;

std::string PlaceName() {
    if (Run::IsInArena)
        return "Arena";
    // Arena and town are tested before the area name is asked for; if both flags were set, the
    // arena would win.
    if (Run::IsInTown)
        return "Stone Hall";
    return fmt::format("{} - Level {}", Run::GetCurrentAreaName(), Run::CurrentLevel);
}

/// From the minimap's origin.
Vec3 MiddleOfLevel() {
    if (Run::IsInArena || Run::IsInTown)
        return Vec3(0);
    const DungeonMap map = Run::GetCurrentMap();
    // Cells lie 16 apart, running towards positive x and negative z. A map of 5 by 3 gives (32, 0,
    // -16), halfway between its first and last cells, and a single cell gives the origin.
    return Vec3(map.SizeX() - 1, 0, 1 - map.SizeY()) * UNITS_PER_MAP_CELL / 2.0f;
}

} // namespace

void UIMapPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("MapText", MapText);
    fields.Handler("CancelClicked", &UIMapPopup::CancelClicked);
}

void UIMapPopup::OnCreate() {
    UIWindow::OnCreate();
    // The same tag that UIManager looks up, so both work on one camera.
    _miniMapCamera = Scene::FindWithTag<Camera>("MiniMapCamera");
    _miniMapContainer = Scene::FindWithTag("MiniMapContainer");
}

void UIMapPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    MapText->Text = PlaceName();
    ShowWholeLevel();
}

void UIMapPopup::ShowWholeLevel() {
    Node& camera = _miniMapCamera->GetNode();
    camera.Require<MiniMapCamera>().FollowPlayer = false;
    // Written straight to the camera instead of through SetMiniMapSize, which would clamp it to 80
    // and overwrite the saved zoom.
    _miniMapCamera->Size = WHOLE_LEVEL_SIZE;
    // Opening a window switches this camera off, so it has to be turned on again for the map to be
    // drawn.
    _miniMapCamera->SetEnabled(true);
    // Moves the camera sideways only, keeping its height above the level.
    camera.SetPosition(Flat(_miniMapContainer->Position() + MiddleOfLevel()) + Axis::UP * camera.Position().y);
}
