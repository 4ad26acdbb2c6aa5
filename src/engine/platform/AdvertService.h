#pragma once

#include "engine/scene/Event.h"

/// Whatever plays video adverts: an advert network on a phone, or the game's own stand-alone player.
class AdvertService : public Component {
public:
    enum class Result { Failed, Skipped, Finished };

    // Each tells the placement, but for the error, which tells what went wrong.
    Event<const std::string&> onReady;
    Event<const std::string&> onStarted;
    Event<const std::string&> onError;
    Event<const std::string&, Result> onFinished;

    virtual void Initialize(const std::string& gameId, bool isTestMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// Always ends in onFinished. The game rests until then.
    virtual void Show(const std::string& placement) = 0;
};
