#pragma once

#include "engine/scene/Component.h"

/// The portal to the next level or, when red, to the next area. It takes the run on once, and only the living hero.
class LevelExit : public Component {
public:
    Ref<Node> PortalGreen;
    Ref<Node> PortalRed;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& body) override;

    void SetUpExit(bool isAreaExit);

private:
    /// Returns the scene that comes next.
    std::string_view MoveRunOn() const;

    bool _isAreaExit = false;
    bool _hasSentHero = false;
};
