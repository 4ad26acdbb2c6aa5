#pragma once

#include "engine/platform/AdvertService.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/Template.h"

class UIYesNoPopup;

/// Offers adverts, shows them, and tells whoever listens that a reward has been earned.
class UIAdsManager : public Lasting<UIAdsManager> {
public:
    enum class ManagerModes { None, Revive, Shop, Quest };

    /// What the advert under way, or last asked for, is for.
    ManagerModes Mode = ManagerModes::None;
    Ref<AdvertService> Service;
    Template<UIYesNoPopup> YesNoPopupPrefab;

    /// However the advert ended.
    Event<> onAdsSuccessfulRevive;
    /// Only after an advert watched to its end.
    Event<> onAdsSuccessfulShopRefresh;
    Event<> onAdsSuccessfulQuestRefresh;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// Asks the question, over the topmost window, and shows the advert on a yes.
    void ShowAdsClicked(ManagerModes mode, std::string message);
    /// The advert between scenes, which earns nothing.
    void ShowSkippableAds();
    void ShowRewardedVideo() { Service->Show(_myPlacementIdRewarded); }

private:
    void ShowAdsYesClicked(const std::string& placement);
    void ShowAdsNoClicked() { _question = nullptr; }
    void OnAdsFinished(const std::string& placement, AdvertService::Result result);

    std::string _gameId;
    std::string _myPlacementIdRewarded = "rewardedVideo";
    std::string _myPlacementIdCanSkip = "video";
    /// The dialog that is open, if one is.
    Ref<UIYesNoPopup> _question;
};
