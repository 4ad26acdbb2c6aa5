/*
 * Leads an advert from the question to its reward. ShowAdsClicked asks, a yes hands the placement
 * to the service, and the service answers through OnAdsFinished, which uses Mode to choose the
 * event to raise. Mode therefore has to be set before the advert starts.
 */
#include "ui/kit/UIAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "state/AdventureProgressManager.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UITouchKey.h"
#include "ui/kit/UIYesNoPopup.h"

void UIAdsManager::Describe(Fields& fields) {
    fields("Service", Service);
    fields("YesNoPopupPrefab", YesNoPopupPrefab);
    fields("GameId", _gameId);
}

void UIAdsManager::OnFirstFrame() {
    Service->onFinished.AddListener(this, &UIAdsManager::OnAdsFinished);
    Service->Initialize(_gameId, /*isTestMode=*/false);
}

void UIAdsManager::ShowAdsClicked(ManagerModes mode, std::string message) {
    Mode = mode;
    // One question at a time; the reference is dropped on either answer.
    if (_question)
        return;
    // A revive uses the skippable placement, since it is granted however the advert ends.
    const std::string& placement = mode == ManagerModes::Revive ? _myPlacementIdCanSkip : _myPlacementIdRewarded;
    // With no window open, the question has no parent.
    Canvas* parent = UIGlobalContext::ActiveCanvas.empty() ? nullptr : UIGlobalContext::ActiveCanvas.back().Get();
    _question = UIYesNoPopup::Ask(YesNoPopupPrefab, parent, std::move(message));
    _question->onNoClicked.AddListener(this, &UIAdsManager::ShowAdsNoClicked);
    if (Service->IsReady(placement)) {
        // The placement is captured by copy, as the answer comes long after this call.
        _question->onYesClicked.AddListener(this, [this, placement] { ShowAdsYesClicked(placement); });
    } else {
        _question->PopupText->Text =
            "Unfortunately no advertisement videos are available at this time. Please, check later.";
        _question->ShowAsNotice(*_question->YesButton);
        // The notice's only task is to be dismissed, so its yes does what a no does.
        _question->onYesClicked.AddListener(this, &UIAdsManager::ShowAdsNoClicked);
    }
}

void UIAdsManager::ShowSkippableAds() {
    if (!Service->IsReady(_myPlacementIdCanSkip))
        return;
    // With None, OnAdsFinished raises no reward event.
    Mode = ManagerModes::None;
    ShowAdsYesClicked(_myPlacementIdCanSkip);
}

void UIAdsManager::ShowAdsYesClicked(const std::string& placement) {
    AdventureProgressManager::LastAdvertWatchedTime = Time::Now();
    // Cleared before Show, which can report a failure before it returns.
    _question = nullptr;
    Service->Show(placement);
}

// A revive is raised for every result, the other two only for Finished: a shop advert that was
// skipped refreshes nothing.
void UIAdsManager::OnAdsFinished(const std::string&, AdvertService::Result result) {
    if (Mode == ManagerModes::Revive)
        onAdsSuccessfulRevive.Raise();
    if (result == AdvertService::Result::Failed)
        Log::Warning("The ad did not finish due to an error.");
    if (result != AdvertService::Result::Finished)
        return;
    if (Mode == ManagerModes::Shop)
        onAdsSuccessfulShopRefresh.Raise();
    if (Mode == ManagerModes::Quest)
        onAdsSuccessfulQuestRefresh.Raise();
}
