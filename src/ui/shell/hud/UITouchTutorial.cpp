/*
 * Hides each touch hint once its control has moved, and destroys the whole node when both are
 * hidden. NoobCheck takes the same road: it only hides the hints, and the next OnFrame does the
 * removal.
 */
#include "ui/shell/hud/UITouchTutorial.h"

#include "engine/scene/Fields.h"
#include "engine/ui/TouchControl.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UIGamepadAssistant.h"

void UITouchTutorial::Describe(Fields& fields) {
    fields("JoystickTutorialObject", JoystickTutorialObject);
    fields("TouchpadTutorialObject", TouchpadTutorialObject);
}

void UITouchTutorial::OnFrame() {
    if (TouchControl::Axis("JoystickLeft") != Vec2(0))
        JoystickTutorialObject->SetActive(false);
    if (TouchControl::Axis("Touchpad") != Vec2(0))
        TouchpadTutorialObject->SetActive(false);
    if (!JoystickTutorialObject->IsActive() && !TouchpadTutorialObject->IsActive())
        GetNode().Destroy();
}

void UITouchTutorial::NoobCheck() {
    // One character with experience is enough to count as a practised player; an empty character
    // list does not.
    const bool hasExperience =
        std::ranges::any_of(GameGlobalData::Characters, [](const auto& hero) { return hero->Experience > 0; });
    if (hasExperience || UIGamepadAssistant::Instance->GamepadUsed()) {
        JoystickTutorialObject->SetActive(false);
        TouchpadTutorialObject->SetActive(false);
    }
}
