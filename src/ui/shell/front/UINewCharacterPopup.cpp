/*
 * Lets the player put a new hero together from a free portrait, a class and a name. The two
 * current indexes hold the choice: stepping or the portrait picker changes an index, and the
 * matching refresh redraws picture and arrows from it. CreateClicked reads the same indexes, so
 * what is shown is what is recruited. The portrait list is built on the first frame, and the
 * portrait methods depend on it.
 */
#include "ui/shell/front/UINewCharacterPopup.h"

#include "data/HeroCreation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"
#include "ui/shell/front/UIPortraitPickerPopup.h"

namespace {

// Both ends are included: 4 classes give 0 to 3. It is built anew on each call, so it follows the
// size of the list.
Stepper Classes() {
    return {0, static_cast<int>(GameGlobalData::CharacterClasses.size()) - 1};
}

} // namespace

void UINewCharacterPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("NameInput", NameInput);
    fields("PortraitPickerPopupPrefab", PortraitPickerPopupPrefab);
    fields("PortraitImage", PortraitImage);
    fields("PreviousPortraitImage", PreviousPortraitImage);
    fields("NextPortraitImage", NextPortraitImage);
    fields("ClassImage", ClassImage);
    fields("PreviousClassImage", PreviousClassImage);
    fields("NextClassImage", NextClassImage);
    fields("ClassText", ClassText);
    fields("StatsText", StatsText);
    fields.Handler("NextPortrait", &UINewCharacterPopup::NextPortrait);
    fields.Handler("PreviousPortrait", &UINewCharacterPopup::PreviousPortrait);
    fields.Handler("NextClass", &UINewCharacterPopup::NextClass);
    fields.Handler("PreviousClass", &UINewCharacterPopup::PreviousClass);
    fields.Handler("ShowPortraitPicker", &UINewCharacterPopup::ShowPortraitPicker);
    fields.Handler("GamepadNameKeyClicked", &UINewCharacterPopup::GamepadNameKeyClicked);
    fields.Handler("CreateClicked", &UINewCharacterPopup::CreateClicked);
    fields.Handler("CancelClicked", &UINewCharacterPopup::CancelClicked);
}

void UINewCharacterPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    // Kept as a member because the portrait picker needs these names as well.
    for (const auto& hero : GameGlobalData::Characters)
        _existingPortraitNames.push_back(hero->PortraitSprite);
    for (const auto& portrait : AssetManager::Instance->CharacterPortraits) {
        // Reduced to the bare name, the form in which it is compared with the heroes' portraits
        // and later looked up.
        const std::string name = AssetManager::SpriteList::BareName(portrait);
        if (std::ranges::count(_existingPortraitNames, name) == 0)
            _availablePortraits.push_back(name);
    }
    // Has to follow the loop above, as at() throws on an index that the list doesn't have.
    RefreshPortrait();
    RefreshClass();
}

void UINewCharacterPopup::ShowPortraitPicker() {
    UIPortraitPickerPopup& picker = Open(PortraitPickerPopupPrefab, ThisCanvas());
    // The picker is told which portraits are taken, and answers with a name that
    // PortraitPickerClosed turns into an index.
    picker.ExistingPortraitNames = _existingPortraitNames;
    picker.onPortraitClicked.AddListener(this, &UINewCharacterPopup::PortraitPickerClosed);
}

void UINewCharacterPopup::GamepadNameKeyClicked() {
    NameInput->Focus();
}

void UINewCharacterPopup::CreateClicked() {
    // The hero is recruited before the event is raised, so listeners can already count on it. An
    // empty name becomes "Unknown".
    RecruitHero(_availablePortraits.at(_currentPortraitIndex), *GameGlobalData::CharacterClasses.at(_currentClassIndex),
                NameInput->Text().empty() ? "Unknown" : NameInput->Text());
    onCreateClicked.Raise();
    ClosePopup();
}

void UINewCharacterPopup::StepPortrait(int by) {
    // Redraws only when Step reports that the index moved.
    if (Portraits().Step(_currentPortraitIndex, by))
        RefreshPortrait();
}

void UINewCharacterPopup::StepClass(int by) {
    if (Classes().Step(_currentClassIndex, by))
        RefreshClass();
}

void UINewCharacterPopup::RefreshPortrait() {
    Portraits().TintArrows(_currentPortraitIndex, *PreviousPortraitImage, *NextPortraitImage);
    PortraitImage->Sprite =
        AssetManager::Instance->CharacterPortraits.Find(_availablePortraits.at(_currentPortraitIndex));
}

void UINewCharacterPopup::RefreshClass() {
    Classes().TintArrows(_currentClassIndex, *PreviousClassImage, *NextClassImage);
    const CharacterClassDTO& chosen = *GameGlobalData::CharacterClasses.at(_currentClassIndex);
    ClassImage->Sprite = AssetManager::Instance->CharacterClassBadges.Find(chosen.Name);
    ClassText->Text = chosen.Name;
    StatsText->Text =
        fmt::format("{}\n{}\n{}\n{}\n", chosen.Strength, chosen.Agility, chosen.Intelligence, chosen.Vitality);
}

void UINewCharacterPopup::PortraitPickerClosed(const std::string& portraitSprite) {
    // Finds the index of the name: with A, C and D free, "D" gives 2. A name that isn't in the
    // list keeps the present index, and the same portrait is drawn again.
    if (const auto found = std::ranges::find(_availablePortraits, portraitSprite); found != _availablePortraits.end())
        _currentPortraitIndex = static_cast<int>(found - _availablePortraits.begin());
    RefreshPortrait();
}
