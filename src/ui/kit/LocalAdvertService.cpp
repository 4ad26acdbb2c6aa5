/*
 * Plays an advert as a timed poster card. Initialize opens the service, Show starts an advert,
 * OnAfterFrame advances it and Finish reports the result through onFinished. The stored placement
 * doubles as the sign that an advert is running, so it is set first and cleared last.
 */
#include "ui/kit/LocalAdvertService.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "ui/kit/UIGlobalContext.h"

void LocalAdvertService::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields("SkippableAfter", SkippableAfter);
    fields("Card", Card);
    fields("Posters", Posters);
    fields("CountdownText", CountdownText);
    fields("ProgressImage", ProgressImage);
    fields("SkipButton", SkipButton);
    fields.Handler("SkipClicked", &LocalAdvertService::SkipClicked);
}

// After all else in the frame, so that the press that skips the advert reaches nothing behind it.
void LocalAdvertService::OnAfterFrame() {
    if (_placement.empty())
        return;
    Time::SetScale(0); // In every frame, since a window that closes behind the card ends the pause.
    // Unscaled, because the scale was just set to 0 and scaled time would stand still.
    _elapsed += Time::UnscaledDelta();
    ShowProgress();
    // Tested before the skip, so a press in the very frame the time runs out still counts as
    // watched to the end.
    if (_elapsed >= Duration)
        Finish(Result::Finished);
    else if (_isSkipped)
        Finish(Result::Skipped);
}

void LocalAdvertService::Initialize(const std::string& gameId, bool) {
    _isInitialized = !gameId.empty();
    if (!_isInitialized)
        return onError.Raise("the game has no identifier");
    for (const auto& [placement, skippableAfter] : SkippableAfter)
        onReady.Raise(placement);
}

// The keys of SkippableAfter are the known placements. While one advert runs, none is ready.
bool LocalAdvertService::IsReady(const std::string& placement) const {
    return _isInitialized && _placement.empty() && SkippableAfter.contains(placement);
}

void LocalAdvertService::Show(const std::string& placement) {
    // The failure is raised before Show returns, and an advert already running goes on untouched.
    if (!IsReady(placement))
        return onFinished.Raise(placement, Result::Failed);
    _placement = placement;
    _elapsed = 0;
    _isSkipped = false;
    // Posters take turns: with three children the order is 0, 1, 2, 0. At least one child is
    // required.
    const std::size_t poster = _advertsShown++ % Posters->ChildCount();
    for (std::size_t i = 0; i < Posters->ChildCount(); ++i)
        Posters->Child(i).SetActive(i == poster);
    // Filled before the card appears, but after the placement is set, which ShowProgress looks up.
    ShowProgress();
    Card->SetActive(true);
    Interface::Modal = Card;
    onStarted.Raise(placement);
}

void LocalAdvertService::ShowProgress() {
    // Rounded up, so 14.8 seconds left reads 15.
    CountdownText->Text = std::to_string(CeilToInt(Duration - _elapsed));
    ProgressImage->Fill = _elapsed / Duration;
    SkipButton->SetActive(_elapsed >= SkippableAfter.at(_placement));
}

void LocalAdvertService::Finish(Result result) {
    Interface::Modal = nullptr;
    Card->SetActive(false);
    // A window still open behind the card keeps its pause.
    const bool isPausedByWindow = UIGlobalContext::ActivePopups() > 0 && UIGlobalContext::ShowPopupBackground;
    Time::SetScale(isPausedByWindow ? 0 : 1);
    // The placement is emptied before the listeners run, so one of them can start the next advert
    // at once.
    onFinished.Raise(std::exchange(_placement, {}), result);
}
