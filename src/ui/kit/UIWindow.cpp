/*
 * Takes a window from Arriving through Open, in its first frame, to Closing. A list of the windows
 * not yet destroyed lets IsAnyInTransit find those outside Open, during which keys refuse presses.
 * Opening counts the window in UIGlobalContext, and its destruction takes the count back.
 */
#include "ui/kit/UIWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "services/UISFXPlayer.h"
#include "ui/kit/UIGlobalContext.h"

namespace {

std::vector<const UIWindow*> windows;

} // namespace

bool UIWindow::IsAnyInTransit() {
    // Windows that are not running are left out, so an inactive one does not block the keys.
    return std::ranges::any_of(
        windows, [](const UIWindow* window) { return window->IsRunning() && window->_state != State::Open; });
}

void UIWindow::Describe(Fields& fields) {
    fields("BackgroundImage", BackgroundImage);
}

void UIWindow::OnCreate() {
    windows.push_back(this);
    _thisCanvas = GetNode().GetComponentInChildren<Canvas>(Search::All);
    UIGlobalContext::ActiveCanvas.push_back(_thisCanvas);
}

void UIWindow::OnFirstFrame() {
    // A window closed before its first frame must not hide the parent again or be counted.
    if (_state != State::Arriving)
        return;
    _state = State::Open;
    // The parent's keys must be gone before the cursor is reset, so that it lands in this window.
    if (ParentCanvas)
        ParentCanvas->GetNode().SetActive(false);
    UIGlobalContext::OpenPopup();
    // Lets OnDestroy call ClosePopup just for a window that called OpenPopup.
    _isCounted = true;
    if (BackgroundImage)
        BackgroundImage->SetEnabled(UIGlobalContext::ShowPopupBackground);
    if (!OpensSilently())
        UISFXPlayer::Instance->PlayOpenPopup();
}

void UIWindow::OnDestroy() {
    std::erase(windows, this);
    // Entries whose canvas is already gone are dropped as well.
    std::erase_if(UIGlobalContext::ActiveCanvas, [this](Canvas* canvas) { return !canvas || canvas == _thisCanvas; });
    if (std::exchange(_isCounted, false))
        UIGlobalContext::ClosePopup();
}

void UIWindow::CloseWithSound(const Event<>& closed) {
    // Close has not changed the state yet, so a repeated call stays silent.
    if (_state != State::Closing)
        UISFXPlayer::Instance->PlayClosePopup();
    Close(closed);
}

bool UIWindow::BeginClosing() {
    // The state changes before any event is raised, so a listener that closes the window again
    // gets false and the events are not repeated.
    if (std::exchange(_state, State::Closing) == State::Closing)
        return false;
    if (ParentCanvas)
        ParentCanvas->GetNode().SetActive(true);
    // It lasts to the end of the frame, and goes even if a listener fails.
    GetNode().Destroy();
    return true;
}
