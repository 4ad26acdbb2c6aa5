/*
 * Moves a number between two inclusive ends and tints its arrows to match.
 */
#include "ui/kit/Stepper.h"

#include "engine/ui/Image.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobals.h"

bool Stepper::Step(int& value, int by) const {
    // Tested before the move and not clamped after it, so steps should be of one.
    if (by < 0 ? value <= Lowest : value >= Highest)
        return false;
    UISFXPlayer::Instance->PlaySelect();
    value += by;
    return true;
}

void Stepper::TintArrows(int value, Image& down, Image& up) const {
    down.Tint = value > Lowest ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    up.Tint = value < Highest ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
}
