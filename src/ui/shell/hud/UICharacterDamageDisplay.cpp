/*
 * Shows a damage number with two different blood stains, each turned at random, and leaves the
 * fading to the node's UIFader. OnCreate hands the fader its text and timings once; each
 * ShowDamage then hides everything, rebuilds the fader's image list and starts it.
 */
#include "ui/shell/hud/UICharacterDamageDisplay.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/kit/UIFader.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.1f;
constexpr float HOLD_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.3f;
constexpr int STAINS = 3;
constexpr int FULL_TURN = 360;

std::array<int, 2> TwoDifferentStains() {
    const int first = Random::Range(0, STAINS);
    int second = first;
    // Draws again until the two differ: after a first 1, another 1 is thrown away and a 2 gives
    // {1, 2}. STAINS must leave more than one value to draw, or the loop would not end.
    while (second == first)
        second = Random::Range(0, STAINS);
    return {first, second};
}

} // namespace

void UICharacterDamageDisplay::Describe(Fields& fields) {
    fields("DamageText", DamageText);
    fields("BloodStainImages", BloodStainImages);
}

void UICharacterDamageDisplay::OnCreate() {
    _fader = GetNode().Require<UIFader>();
    _fader->TextObjects.push_back(DamageText);
    _fader->FadeInDuration = FADE_IN_SECONDS;
    _fader->NormalViewDuration = HOLD_SECONDS;
    _fader->FadeOutDuration = FADE_OUT_SECONDS;
}

void UICharacterDamageDisplay::ShowDamage(int damage) {
    // Also hides a stain from the previous hit that is not drawn this time, since it leaves the
    // fader's list.
    HideAll();
    _fader->ImageObjects.clear();
    for (const int index : TwoDifferentStains()) {
        Node& stain = BloodStainImages.at(index)->GetNode();
        stain.SetLocalRotation(stain.LocalRotation() * AngleAxis(Random::Range(0, FULL_TURN), Axis::FORWARD));
        _fader->ImageObjects.push_back(BloodStainImages[index]);
    }
    DamageText->Text = FormatNumber(damage, "#,0");
    _fader->Show();
}

void UICharacterDamageDisplay::HideAll() {
    DamageText->GetNode().SetActive(false);
    for (const Image* stain : BloodStainImages)
        stain->GetNode().SetActive(false);
}
