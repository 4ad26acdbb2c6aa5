/*
 * Names the interface clips for the field system and plays them as one-shots. Every named Play
 * method of the header ends in PlaySound, so a change there reaches all interface sounds.
 */
#include "services/UISFXPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

void UISFXPlayer::Describe(Fields& fields) {
    fields("Clip_OpenPopup", Clip_OpenPopup);
    fields("Clip_ClosePopup", Clip_ClosePopup);
    fields("Clip_Select", Clip_Select);
    fields("Clip_Craft", Clip_Craft);
    fields("Clip_BuySell", Clip_BuySell);
    fields("Clip_Drop", Clip_Drop);
    fields("Clip_Equip", Clip_Equip);
    fields("Clip_LevelPicked", Clip_LevelPicked);
    fields("Clip_StatIncrease", Clip_StatIncrease);
    fields("Clip_Dismiss", Clip_Dismiss);
    fields("Clip_Revive", Clip_Revive);
    fields("Clip_Potion", Clip_Potion);
    fields("Clip_AlchemyCraft", Clip_AlchemyCraft);
    fields("Clip_Deny", Clip_Deny);
    fields("Clip_Salvage", Clip_Salvage);
}

// Keeps no handle to the sound, which is why a second call overlaps the first instead of replacing
// it.
void UISFXPlayer::PlaySound(const Asset<Sound>& clip) const {
    Audio::PlayOneShot(clip);
}
