/*
 * Collects the player's choices in the popup's own counters and writes them to the hero only in
 * ApplyClicked. Give moves points from _tmpAvailablePoints to one of the four added counters, and
 * Redraw shows the stored attributes beside the pending gains. Cancelling needs no undo, because
 * the hero has not been touched.
 */
#include "ui/hero/UILevelUpPopup.h"

#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/hero/HeroTexts.h"

using HeroTexts::Grouped;

namespace {

// With 12 stored and 3 added the text is "12 (+3)"; with nothing added it is just "12".
std::string WithAdded(int stored, int added) {
    return Grouped(stored) + (added > 0 ? " (+" + Grouped(added) + ")" : "");
}

/// Gives the hero as much more of it as its maximum has grown.
int Grown(int current, int maximumBefore, int maximumNow) {
    // With 80 of 100 health and a new maximum of 130, the result is 80 + 130 - 100 = 110, so the
    // missing 20 stay missing. The clamp keeps it between 0 and the new maximum.
    return std::clamp(current + maximumNow - maximumBefore, 0, maximumNow);
}

} // namespace

void UILevelUpPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("AvailableText", AvailableText);
    fields("StrengthText", StrengthText);
    fields("AgilityText", AgilityText);
    fields("IntelligenceText", IntelligenceText);
    fields("VitalityText", VitalityText);
    fields.Handler("IncreaseStrength", &UILevelUpPopup::IncreaseStrength);
    fields.Handler("IncreaseAgility", &UILevelUpPopup::IncreaseAgility);
    fields.Handler("IncreaseIntelligence", &UILevelUpPopup::IncreaseIntelligence);
    fields.Handler("IncreaseVitality", &UILevelUpPopup::IncreaseVitality);
    fields.Handler("IncreaseStrength5", &UILevelUpPopup::IncreaseStrength5);
    fields.Handler("IncreaseAgility5", &UILevelUpPopup::IncreaseAgility5);
    fields.Handler("IncreaseIntelligence5", &UILevelUpPopup::IncreaseIntelligence5);
    fields.Handler("IncreaseVitality5", &UILevelUpPopup::IncreaseVitality5);
    fields.Handler("ApplyClicked", &UILevelUpPopup::ApplyClicked);
    fields.Handler("CancelClicked", &UILevelUpPopup::CancelClicked);
}

void UILevelUpPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    _tmpAvailablePoints = GameGlobalData::CurrentCharacter.BaseData->AvailablePoints;
    Redraw();
}

void UILevelUpPopup::Give(int& added, int points) {
    if (_tmpAvailablePoints <= 0)
        return;
    UISFXPlayer::Instance->PlayStatIncrease();
    // A big step takes what is left when there are too few points: with 3 left, a step of 5 gives
    // 3.
    const int given = std::min(points, _tmpAvailablePoints);
    _tmpAvailablePoints -= given;
    added += given;
    Redraw();
}

void UILevelUpPopup::Redraw() {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    StrengthText->Text = WithAdded(hero.Strength, _addStr);
    AgilityText->Text = WithAdded(hero.Agility, _addAgi);
    IntelligenceText->Text = WithAdded(hero.Intelligence, _addInt);
    VitalityText->Text = WithAdded(hero.Vitality, _addVit);
    AvailableText->Text = Grouped(_tmpAvailablePoints);
}

void UILevelUpPopup::ApplyClicked() {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    CharacterDTO& data = *hero.BaseData;
    // The counts differ once a point has been given, so applying with no choice made saves nothing
    // and just closes.
    if (data.AvailablePoints != _tmpAvailablePoints) {
        // Both maximums have to be read before the attributes change, because Grown needs the old
        // value as well as the new one.
        const int maxHealthBefore = hero.MaxHealth();
        const int maxManaBefore = hero.MaxMana();
        data.Strength += _addStr;
        data.Agility += _addAgi;
        data.Intelligence += _addInt;
        data.Vitality += _addVit;
        data.AvailablePoints = _tmpAvailablePoints;
        if (_addVit > 0)
            hero.SetCurrentHealth(Grown(hero.CurrentHealth(), maxHealthBefore, hero.MaxHealth()));
        if (_addInt > 0)
            hero.SetCurrentMana(Grown(hero.CurrentMana(), maxManaBefore, hero.MaxMana()));
        GameDataManager::Instance->SaveCharacterData(data);
    }
    CloseWithSound(onApplyClicked);
}
