/*
 * Lets the player choose an outcome, lists its cost and exchanges the one for the other in the
 * account. A click on a template cell rebuilds GameGlobalData::CurrentAlchemyResourcesRequired,
 * and the brew later pays from that same shared list. _canCraft keeps the result of the last
 * affordability check, so it has to be renewed whenever the choice or the account's holdings
 * change, and HandleCraftButton called after it.
 */
#include "ui/items/alchemy/UIAlchemyWindow.h"

#include "data/AccountResourceManager.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/resources/PotionMarkers.h"
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/items/resources/UIResourceSlot.h"

void UIAlchemyWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("AlchemyTemplatesGrid", AlchemyTemplatesGrid);
    fields("AlchemyRequiredGrid", AlchemyRequiredGrid);
    fields("AlchemyAvailableGrid", AlchemyAvailableGrid);
    fields("AlchemyInfoObject", AlchemyInfoObject);
    fields("ResourceInfoObject", ResourceInfoObject);
    fields("AlchemyIcon", AlchemyIcon);
    fields("ResourceNameText", ResourceNameText);
    fields("ResourceTypeText", ResourceTypeText);
    fields("ResourceDescriptionText", ResourceDescriptionText);
    fields("SelectionFrame", SelectionFrame);
    fields("CraftButtonImage", CraftButtonImage);
    fields("CraftButtonText", CraftButtonText);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("onCloseScreen", onCloseScreen);
    fields.Handler("CraftButtonClicked", &UIAlchemyWindow::CraftButtonClicked);
    fields.Handler("CloseScreen", &UIAlchemyWindow::CloseScreen);
}

void UIAlchemyWindow::OnCreate() {
    UIWindow::OnCreate();
    // Whoever opens the window, the cost grid starts empty.
    GameGlobalData::CurrentAlchemyResourcesRequired.clear();
    // _canCraft is still false here, so the key starts in the inactive colour.
    HandleCraftButton();
}

void UIAlchemyWindow::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    AlchemyTemplatesGrid->onResourceSlotClicked.AddListener(this, &UIAlchemyWindow::AlchemyTemplateClicked);
}

void UIAlchemyWindow::AlchemyTemplateClicked(UIResourceSlot& slot) {
    // Clicking the chosen cell again plays no sound and rebuilds nothing.
    if (_selectedAlchemyTemplateSlot == &slot)
        return;
    _selectedAlchemyTemplateSlot = slot;
    UISFXPlayer::Instance->PlaySelect();

    AlchemyInfoObject->SetActive(false);
    ResourceInfoObject->SetActive(true);
    SelectionFrame->SetActive(true);
    // The single frame is moved under the clicked cell and keeps its local placement, so it sits
    // alike in each cell.
    SelectionFrame->SetParent(&slot.GetNode(), Keep::Local);

    const AccountResourceCompleteDTO& outcome = *slot.ResourceInSlot;
    ShowOutcome(outcome);
    // The cost list is rebuilt before the check and the grid's refresh, so that both follow the
    // new choice and not the previous one.
    GenerateCurrentAlchemyResourcesRequired(outcome);
    _canCraft = GameGlobalData::CanAlchemyCraft();
    HandleCraftButton();
    AlchemyRequiredGrid->Refresh();
}

void UIAlchemyWindow::ShowOutcome(const AccountResourceCompleteDTO& outcome) {
    AlchemyIcon->Sprite = AssetManager::Instance->ResourceSprites.Find(outcome.ResourceSprite);
    ResourceNameText->Text = fmt::format("{0}<color=#{1}> ({2})</color>", outcome.ResourceName,
                                         HexColor(TextColorHighlight), FormatNumber(outcome.Amount, "#,0"));
    ResourceTypeText->Text = outcome.ResourceTypeName;
    ResourceDescriptionText->TextColor = TextColorDefault;
    ResourceDescriptionText->Text = FillPotionMarkers(outcome.Description, TextColorHighlight);
}

void UIAlchemyWindow::GenerateCurrentAlchemyResourcesRequired(const AccountResourceCompleteDTO& outcome) {
    auto& cost = GameGlobalData::CurrentAlchemyResourcesRequired;
    cost.clear();
    // Each recipe entry names one required resource, so an outcome that costs three resources
    // matches three entries. An outcome without entries leaves the list empty.
    for (const auto& recipe : GameGlobalData::AlchemyTemplates)
        if (recipe->OutcomeResourceID == outcome.ResourceID)
            cost.push_back(GameGlobalData::MakeResourceAmount(recipe->RequiredResourceID, recipe->RequiredAmount));
}

// The cost and the outcome are one change, so that the save never holds the one without the other.
void UIAlchemyWindow::CraftButtonClicked() {
    // Two fingers on the key in one frame brew once: the window stays open, so its closing does not stop the second.
    if (!_canCraft || std::exchange(_lastBrewFrame, Time::Frame()) == Time::Frame())
        return;
    // _canCraft can only have become true after a cell was clicked, so a slot has been chosen by
    // now.
    const AccountResourceCompleteDTO& outcome = *_selectedAlchemyTemplateSlot->ResourceInSlot;
    ResourceAmounts brew;
    // Costs go in as negative amounts beside the positive outcome: costs of 3 and 5 for a yield of
    // 1 make -3, -5 and 1 in a single Credit call.
    for (const auto& entry : GameGlobalData::CurrentAlchemyResourcesRequired)
        brew.push_back(GameGlobalData::MakeResourceAmount(entry->ResourceID, -entry->Amount));
    brew.push_back(GameGlobalData::MakeResourceAmount(outcome.ResourceID, outcome.Amount));
    AccountResourceManager::Credit(brew);

    // The payment may have used up what another brew needs, so the check is repeated. The choice
    // and its cost list stay, and the next press brews the same outcome.
    _canCraft = GameGlobalData::CanAlchemyCraft();
    AlchemyAvailableGrid->Refresh();
    AlchemyRequiredGrid->Refresh();
    HandleCraftButton();
    UISFXPlayer::Instance->PlayAlchemyCraft();
}

void UIAlchemyWindow::HandleCraftButton() {
    // Only the tint changes. An inactive key can still be pressed, and CraftButtonClicked turns
    // the press away.
    const Color tint = _canCraft ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    CraftButtonImage->Tint = tint;
    CraftButtonText->Tint = tint;
}
