/*
 * Fills the shared list of craftable previews when the window is created and opens the resource
 * popup on request.
 */
#include "ui/items/craft/UICraftWindow.h"

#include "engine/scene/Fields.h"
#include "state/GameGlobalData.h"
#include "ui/items/resources/UIResourcePopup.h"

void UICraftWindow::GenerateCraftItems() {
    auto& previews = GameGlobalData::ItemsCraftable;
    // The list outlives the window, so without clearing it a second opening would show each
    // preview twice.
    previews.clear();
    // With an UnlockedArea of 2, templates of tiers 1 and 2 that have a recipe are taken, and tier
    // 3 is left out.
    const int unlockedArea = GameGlobalData::CurrentCharacter.BaseData->UnlockedArea;
    for (const auto& itemTemplate : GameGlobalData::ItemTemplates)
        if (!itemTemplate->ItemCraftTemplate.empty() && itemTemplate->Tier <= unlockedArea)
            previews.push_back(GameGlobalData::GenerateItem(*itemTemplate, true));
}

void UICraftWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("ResourcePopupPrefab", ResourcePopupPrefab);
    fields("onCloseScreen", onCloseScreen);
    fields.Handler("ResourceButtonClicked", &UICraftWindow::ResourceButtonClicked);
    fields.Handler("CloseScreen", &UICraftWindow::CloseScreen);
}

void UICraftWindow::OnCreate() {
    UIWindow::OnCreate();
    GenerateCraftItems();
}

void UICraftWindow::ResourceButtonClicked() {
    Open(ResourcePopupPrefab, ThisCanvas());
}
