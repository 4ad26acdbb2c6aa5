/*
 * Turns the typing of a frame into edits of a label's text, which is the only place where that
 * text is kept. One variable for the whole program holds the focused field, so two fields cannot
 * have the focus at once. After a frame the focused field copies the text, applies the typing
 * events in order and writes the copy back if it differs. The placeholder and the caret are then
 * set from the outcome.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"

namespace {

constexpr float BLINK_SECONDS = 0.5f;

Ref<TextField> focused;

// In UTF-8 the later bytes of a character look like 10xxxxxx, so the two bytes C3 A9 count as one
// character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last))
            return;
    }
}

void Append(std::string& text, std::string_view typed, int maxLength) {
    for (const char byte : typed) {
        // The limit is checked only where a character begins, so the last one admitted still gets
        // all its bytes.
        if (StartsCharacter(byte) && std::ranges::count_if(text, StartsCharacter) >= maxLength)
            return;
        // Control characters are dropped. Without the cast, bytes from 0x80 up would be negative
        // where char is signed, and be dropped too.
        if (static_cast<unsigned char>(byte) >= ' ')
            text += byte;
    }
}

bool EndsTyping(const std::string& key) {
    return key == "Return" || key == "Keypad Enter" || key == "Escape";
}

bool HasFingerLanded() {
    return std::ranges::count(Input::FingerEvents(), FingerEvent::Change::Down, &FingerEvent::What) > 0;
}

} // namespace

void TextField::Describe(Fields& fields) {
    fields("MaxLength", MaxLength);
    fields("TextLabel", TextLabel);
    fields("Placeholder", Placeholder);
    fields("Caret", Caret);
    fields("onTextChanged", onTextChanged);
    fields.Handler("Focus", &TextField::Focus);
}

// After the frame, so that the key that ends the typing presses no named button.
void TextField::OnAfterFrame() {
    // What gave the focus in this frame must not take it away again.
    if (HasFocus() && Time::Frame() != _focusFrame)
        ReadTyping();
    ShowState();
}

const std::string& TextField::Text() const {
    return TextLabel->Text;
}

void TextField::SetText(std::string text) {
    TextLabel->Text = std::move(text);
}

void TextField::Focus() {
    focused = this;
    _focusFrame = Time::Frame();
    Input::SetTextFocus(true);
}

void TextField::Unfocus() {
    // OnDisable calls this on any field, and one without the focus must not take it from another.
    if (!HasFocus())
        return;
    focused = nullptr;
    Input::SetTextFocus(false);
}

bool TextField::HasFocus() const {
    return focused == this;
}

void TextField::ReadTyping() {
    std::string text = Text();
    bool isDone = HasFingerLanded();
    for (const InputEvent& event : Input::Typing()) {
        const auto* key = std::get_if<ControlEvent>(&event);
        if (const auto* typed = std::get_if<TextEvent>(&event))
            Append(text, typed->Text, MaxLength);
        else if (key && key->Name == "Backspace")
            EraseLastCharacter(text);
        else if (key && EndsTyping(key->Name))
            isDone = true;
    }
    if (isDone)
        Unfocus();
    // Typing and erasing the same letter within one frame raises nothing.
    if (text != Text()) {
        SetText(text);
        onTextChanged.Raise(text);
    }
}

void TextField::ShowState() {
    Placeholder->SetActive(Text().empty() && !HasFocus());
    // At 1.2 seconds the quotient floors to 2 and the caret shows, at 1.7 to 3 and it hides.
    Caret->GetNode().SetActive(HasFocus() && FloorToInt(Time::Unscaled() / BLINK_SECONDS) % 2 == 0);
    if (HasFocus())
        Caret->Position.x = TextLabel->CurrentLayout().Bounds().Max.x + Caret->Size.x;
}
