#pragma once

#include "engine/platform/AdvertService.h"

#include <map>

class Image;
class Label;

/// Adverts without a network: posters of the town's traders, shown in turn over the whole screen with a countdown.
class LocalAdvertService : public AdvertService {
public:
    float Duration = 15;
    /// For each placement, the seconds after which it can be skipped.
    std::map<std::string, float> SkippableAfter;
    /// Hidden between adverts.
    Ref<Node> Card;
    /// Each child is a poster.
    Ref<Node> Posters;
    Ref<Label> CountdownText;
    Ref<Image> ProgressImage;
    Ref<Node> SkipButton;

    void Describe(Fields& fields) override;
    void OnAfterFrame() override;

    void Initialize(const std::string& gameId, bool isTestMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;

    void SkipClicked() { _isSkipped = true; }

private:
    void ShowProgress();
    void Finish(Result result);

    bool _isInitialized = false;
    std::size_t _advertsShown = 0;
    /// Empty between adverts.
    std::string _placement;
    float _elapsed = 0;
    bool _isSkipped = false;
};
