/*
 * Gives the interface one lasting object that holds a clip for each kind of action and a method to
 * play it. Callers use the named methods and need not know the clips, while PlaySound takes any
 * other clip along the same path.
 */
#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Lasting.h"

/// The sounds of the interface. They overlap, and nothing stops them.
class UISFXPlayer : public Lasting<UISFXPlayer> {
public:
    // A new clip needs three things: a field here, its line in Describe and a Play method below.
    Asset<Sound> Clip_OpenPopup;
    Asset<Sound> Clip_ClosePopup;
    Asset<Sound> Clip_Select;
    Asset<Sound> Clip_Craft;
    Asset<Sound> Clip_BuySell;
    Asset<Sound> Clip_Drop;
    Asset<Sound> Clip_Equip;
    Asset<Sound> Clip_LevelPicked;
    Asset<Sound> Clip_StatIncrease;
    Asset<Sound> Clip_Dismiss;
    Asset<Sound> Clip_Revive;
    Asset<Sound> Clip_Potion;
    Asset<Sound> Clip_AlchemyCraft;
    Asset<Sound> Clip_Deny;
    Asset<Sound> Clip_Salvage;

    void Describe(Fields& fields) override;

    void PlayOpenPopup() const { PlaySound(Clip_OpenPopup); }
    void PlayClosePopup() const { PlaySound(Clip_ClosePopup); }
    void PlaySelect() const { PlaySound(Clip_Select); }
    void PlayCraft() const { PlaySound(Clip_Craft); }
    void PlayBuySell() const { PlaySound(Clip_BuySell); }
    void PlayDrop() const { PlaySound(Clip_Drop); }
    void PlayEquip() const { PlaySound(Clip_Equip); }
    void PlayLevelPicked() const { PlaySound(Clip_LevelPicked); }
    void PlayStatIncrease() const { PlaySound(Clip_StatIncrease); }
    void PlayDismiss() const { PlaySound(Clip_Dismiss); }
    void PlayRevive() const { PlaySound(Clip_Revive); }
    void PlayPotion() const { PlaySound(Clip_Potion); }
    void PlayAlchemyCraft() const { PlaySound(Clip_AlchemyCraft); }
    void PlayDeny() const { PlaySound(Clip_Deny); }
    void PlaySalvage() const { PlaySound(Clip_Salvage); }

    // Public, so that a caller can play a clip of its own that has no named method.
    void PlaySound(const Asset<Sound>& clip) const;
};
