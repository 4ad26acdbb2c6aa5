#pragma once

#include "ui/kit/UIWindow.h"

class Label;
class UITouchKey;

/// The confirmation dialog.
class UIYesNoPopup : public UIWindow {
public:
    Ref<Label> PopupText;
    Ref<UITouchKey> YesButton;
    Ref<UITouchKey> NoButton;
    /// For openers that compose the question.
    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Event<> onYesClicked;
    Event<> onNoClicked;

    static UIYesNoPopup& Ask(const Template<UIYesNoPopup>& dialog, Canvas* parent, std::string question);

    void Describe(Fields& fields) override;

    /// Leaves only that one of the two keys, in the middle and reading "OK".
    void ShowAsNotice(UITouchKey& kept);

    /// Silent: the opener plays what fits.
    void YesClicked() { Close(onYesClicked); }
    void NoClicked() { CloseWithSound(onNoClicked); }
};
