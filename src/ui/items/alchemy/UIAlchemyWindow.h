#pragma once

#include "ui/kit/UIWindow.h"

class Label;
class UIResourceGridBase;
class UIResourceSlot;
struct AccountResourceCompleteDTO;

/// The alchemist's bench: the player picks an outcome, sees what it costs, and brews it as often as the account can
/// pay.
class UIAlchemyWindow : public UIWindow {
public:
    Ref<UIResourceGridBase> AlchemyTemplatesGrid;
    Ref<UIResourceGridBase> AlchemyRequiredGrid;
    /// What the account holds, redrawn after each brew.
    Ref<UIResourceGridBase> AlchemyAvailableGrid;

    /// Shown while nothing is chosen.
    Ref<Node> AlchemyInfoObject;
    Ref<Node> ResourceInfoObject;
    Ref<Image> AlchemyIcon;
    Ref<Label> ResourceNameText;
    Ref<Label> ResourceTypeText;
    Ref<Label> ResourceDescriptionText;
    /// Drawn over the chosen outcome's cell.
    Ref<Node> SelectionFrame;

    Ref<Image> CraftButtonImage;
    Ref<Label> CraftButtonText;
    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Event<> onCloseScreen;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void AlchemyTemplateClicked(UIResourceSlot& slot);
    void GenerateCurrentAlchemyResourcesRequired(const AccountResourceCompleteDTO& outcome);
    void CraftButtonClicked();
    void CloseScreen() { CloseWithSound(onCloseScreen); }
    void HandleCraftButton();

private:
    void ShowOutcome(const AccountResourceCompleteDTO& outcome);

    Ref<UIResourceSlot> _selectedAlchemyTemplateSlot;
    bool _canCraft = false;
    int _lastBrewFrame = -1;
};
