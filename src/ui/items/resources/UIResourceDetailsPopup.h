#pragma once

#include "data/records/ResourceRecords.h"
#include "ui/kit/UIWindow.h"

class Label;
class LootContainer;
class UITouchKey;

/// Describes an amount of a resource, and takes it into the account when it is loot.
class UIResourceDetailsPopup : public UIWindow {
public:
    enum class PopupModes { Account, Loot };

    // Set by the opener.
    PopupModes Mode = PopupModes::Account;
    std::shared_ptr<AccountResourceCompleteDTO> Resource;
    Ref<LootContainer> SourceLootContainer;
    Event<> onPopupClosed;

    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Ref<Image> ResourceImage;
    Ref<Label> ResourceNameText;
    Ref<Label> ResourceTypeText;
    Ref<Label> ResourceDescriptionText;
    Ref<UITouchKey> TakeButton;
    Ref<UITouchKey> CloseButton;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void TakeButtonClicked();
    void CloseButtonClicked(bool playCloseSound);
};
