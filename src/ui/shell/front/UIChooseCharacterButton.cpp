/*
 * Fills a hero's place from the hero's record or empties it. Show and Clear change the ID and the
 * node's visibility together, so a hidden place has no ID.
 */
#include "ui/shell/front/UIChooseCharacterButton.h"

#include "data/records/CharacterRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "state/GameGlobals.h"
#include "ui/kit/UITouchKey.h"

void UIChooseCharacterButton::Describe(Fields& fields) {
    fields("TouchKey", TouchKey);
    fields("CharacterPortraitImage", CharacterPortraitImage);
    fields("DeadtImage", DeadtImage);
    fields("CharacterClassText", CharacterClassText);
}

void UIChooseCharacterButton::Show(const CharacterDTO& hero) {
    CharacterID = hero.ID;
    GetNode().SetActive(true);
    CharacterPortraitImage->Sprite = AssetManager::Instance->CharacterPortraits.Find(hero.PortraitSprite);
    // Opposite conditions keep exactly one of the two pictures active.
    CharacterPortraitImage->GetNode().SetActive(!hero.IsDead);
    DeadtImage->GetNode().SetActive(hero.IsDead);
    CharacterClassText->Text = hero.CharacterClassName + " Lv. " + std::to_string(hero.Level);
    // Undoes an earlier choice, so the chosen place has to be marked after Show.
    SetChosen(false);
}

void UIChooseCharacterButton::Clear() {
    CharacterID.clear();
    GetNode().SetActive(false);
}

void UIChooseCharacterButton::SetChosen(bool isChosen) {
    // Both pictures are tinted, whichever of them shows.
    CharacterPortraitImage->Tint = DeadtImage->Tint =
        isChosen ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
}
