#pragma once

#include "engine/scene/Component.h"

class UIFader;

/// The title scene: the logo, then the game's name, then on to the start screen.
class UIInitialScreen : public Component {
public:
    Ref<UIFader> LogoFader;
    Ref<UIFader> TitleFader;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine ShowTitleFader();
    Routine Load();
};
