#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerTarget.h"

class Element;
class Label;

/// One line that the player types. It takes the focus when touched, and gives it up at Return, Escape or a touch
/// elsewhere.
class TextField : public PointerTarget {
public:
    /// In characters.
    int MaxLength = 16;
    Ref<Label> TextLabel;
    /// Shown while the field is empty.
    Ref<Node> Placeholder;
    /// A child of the label, anchored in the middle.
    Ref<Element> Caret;
    /// The player has changed the text.
    Event<std::string> onTextChanged;

    void Describe(Fields& fields) override;
    void OnAfterFrame() override;
    void OnDisable() override { Unfocus(); }
    void OnPointerDown(const PointerEvent&) override { Focus(); }

    const std::string& Text() const;
    void SetText(std::string text);

    void Focus();
    void Unfocus();
    bool HasFocus() const;

private:
    void ReadTyping();
    void ShowState();

    int _focusFrame = 0;
};
