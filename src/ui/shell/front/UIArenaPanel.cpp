/*
 * Switches between the arena key and the note, and between the graphics' own colours and the
 * inactive one. Both directions go through ShowNote, which also rewrites the best score.
 */
#include "ui/shell/front/UIArenaPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "state/GameGlobalData.h"

void UIArenaPanel::Describe(Fields& fields) {
    fields("Container", Container);
    fields("NonActiveText", NonActiveText);
    fields("BestTierText", BestTierText);
    fields("BestRoundText", BestRoundText);
}

void UIArenaPanel::OnCreate() {
    // Noted before the panel is first greyed; later, the grey itself could be taken for the
    // original colour.
    for (Graphic* graphic : Container->GetComponentsInChildren<Graphic>(Search::All))
        _originalColors.emplace_back(graphic, graphic->Tint);
}

void UIArenaPanel::Activate() {
    ShowNote(false);
    for (const auto& [graphic, color] : _originalColors)
        graphic->Tint = color;
}

void UIArenaPanel::Deactivate(bool showMessage) {
    ShowNote(showMessage);
    for (const auto& [graphic, color] : _originalColors)
        graphic->Tint = GameGlobals::COLOR_INACTIVE;
}

void UIArenaPanel::RefreshBestScore() {
    // Needs a hero with arena data, even when only the note is to be shown.
    const CharacterArenaDTO& best = *GameGlobalData::CurrentCharacter.ArenaData;
    BestTierText->Text = std::to_string(best.BestArenaTier);
    BestRoundText->Text = std::to_string(best.BestArenaRound);
}

void UIArenaPanel::ShowNote(bool isShown) {
    NonActiveText->SetActive(isShown);
    Container->SetActive(!isShown);
    RefreshBestScore();
}
