/*
 * Tests how the adverts manager turns a request into a question, an advert and a reward. A request
 * opens a yes/no dialog; its yes makes the scripted service record the placement and report the
 * chosen result at once, and the manager then raises the success event that fits its mode. The
 * fixture listens to these events and gathers the rewards in one string, which each check empties.
 * The service's readiness and outcome are plain fields that a test sets before it asks.
 */
#include "support/KitTest.h"
#include "support/LogCapture.h"
#include "ui/kit/UIAdsManager.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UIYesNoPopup.h"

#include "engine/ui/Label.h"

namespace {

using Modes = UIAdsManager::ManagerModes;
using Result = AdvertService::Result;

/// Plays nothing: it ends each advert as the test says, at once.
class ScriptedAdverts : public AdvertService {
public:
    bool IsReadyNow = true;
    Result Outcome = Result::Finished;
    std::vector<std::string> Shown;

    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return IsReadyNow; }
    // Reports the result before it returns, so the manager receives it while still inside its own
    // call to Show. The placement is recorded first and is thus already in the list when listeners
    // run.
    void Show(const std::string& placement) override {
        Shown.push_back(placement);
        onFinished.Raise(placement, Outcome);
    }
};

class AdvertTest : public KitTest {
protected:
    AdvertTest() {
        Node& node = Spawn("{}");
        // The service must exist before the manager, whose setup callback below hands it over.
        _service = &node.AddComponent<ScriptedAdverts>();
        _adverts = &node.AddComponent<UIAdsManager>([this](UIAdsManager& adverts) {
            adverts.Service = _service;
            adverts.YesNoPopupPrefab = Template<UIYesNoPopup>("ui/YesNoPopup");
        });
        Step();
        // Each reward adds a word and a space, so a double payment would read "revive revive " and
        // fail the comparison.
        _adverts->onAdsSuccessfulRevive.AddListener(&node, [this] { _rewards += "revive "; });
        _adverts->onAdsSuccessfulShopRefresh.AddListener(&node, [this] { _rewards += "shop "; });
        _adverts->onAdsSuccessfulQuestRefresh.AddListener(&node, [this] { _rewards += "quest "; });
    }

    /// The dialog that the request opened.
    UIYesNoPopup& Ask(Modes mode) {
        // With no advert ready, the same call opens a notice instead, and the dialog returned here
        // is that notice.
        _adverts->ShowAdsClicked(mode, "Watch?");
        Step();
        return *UIGlobalContext::ActiveCanvas.back()->GetNode().GetComponent<UIYesNoPopup>();
    }

    // Empties the string as it reads it, so each check sees only the rewards earned since the last
    // one.
    std::string TakeRewards() { return std::exchange(_rewards, ""); }

    ScriptedAdverts* _service = nullptr;
    UIAdsManager* _adverts = nullptr;

private:
    std::string _rewards;
};

TEST_F(AdvertTest, ARevivalIsEarnedHoweverTheAdvertEndsAndTheOthersOnlyByWatchingToTheEnd) {
    struct Case {
        Modes Mode;
        Result Outcome;
        const char* Rewards;
        const char* Placement;
    };
    // The placements differ along with the rule: a revival plays "video" and is paid even after a
    // skip or a failure, while shop and quest play "rewardedVideo" and pay only when it finishes.
    for (const Case& c : {Case{Modes::Revive, Result::Failed, "revive ", "video"},
                          Case{Modes::Revive, Result::Skipped, "revive ", "video"},
                          Case{Modes::Shop, Result::Skipped, "", "rewardedVideo"},
                          Case{Modes::Shop, Result::Failed, "", "rewardedVideo"},
                          Case{Modes::Shop, Result::Finished, "shop ", "rewardedVideo"},
                          Case{Modes::Quest, Result::Finished, "quest ", "rewardedVideo"}}) {
        const LogCapture log;
        _service->Outcome = c.Outcome;
        Ask(c.Mode).YesClicked();
        Step();
        EXPECT_EQ(TakeRewards(), c.Rewards) << c.Placement << " " << static_cast<int>(c.Outcome);
        EXPECT_EQ(_service->Shown.back(), c.Placement);
        // A failed advert leaves exactly one warning, even where the revival is granted anyway; a
        // skipped one leaves none.
        EXPECT_EQ(log.Warnings.size(), c.Outcome == Result::Failed ? 1u : 0u);
    }

    // Between scenes there is nothing to earn, whatever came before.
    _service->Outcome = Result::Finished;
    // The last case was a finished quest advert, so a mode left over from it would pay "quest "
    // here. Its placement was "rewardedVideo", so finding "video" below proves that a new advert
    // was shown.
    _adverts->ShowSkippableAds();
    EXPECT_EQ(TakeRewards(), "");
    EXPECT_EQ(_service->Shown.back(), "video");
    EXPECT_EQ(_adverts->Mode, Modes::None);
}

TEST_F(AdvertTest, WithNoAdvertReadyTheQuestionBecomesANoticeAndNothingPlays) {
    _service->IsReadyNow = false;
    UIYesNoPopup& notice = Ask(Modes::Revive);
    EXPECT_THAT(notice.PopupText->Text, testing::StartsWith("Unfortunately no advertisement videos"));
    // There is nothing to decline, so yes is the only key left and merely closes the notice.
    EXPECT_FALSE(notice.NoButton->GetNode().IsShown());
    notice.YesClicked();
    Step();
    // The direct way, which asks no question, must respect the missing advert as well.
    _adverts->ShowSkippableAds();
    EXPECT_TRUE(_service->Shown.empty());
    EXPECT_EQ(TakeRewards(), "");

    // The notice has gone, so a new request asks again.
    _service->IsReadyNow = true;
    Ask(Modes::Shop).YesClicked();
    Step();
    EXPECT_EQ(TakeRewards(), "shop ");
}

TEST_F(AdvertTest, ASecondRequestWhileTheQuestionIsOpenOnlyChangesTheMode) {
    UIYesNoPopup& question = Ask(Modes::Shop);
    // Made while the first dialog is still open: it adds no second popup, and the yes given to the
    // old question now counts for the revival.
    _adverts->ShowAdsClicked(Modes::Revive, "Again?");
    Step();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 1);
    question.YesClicked();
    Step();
    EXPECT_EQ(TakeRewards(), "revive ") << "the advert is for the last request's purpose";
}

} // namespace
