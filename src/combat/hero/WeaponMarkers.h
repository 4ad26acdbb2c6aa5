#pragma once

#include "engine/scene/Fields.h"
#include "state/GameGlobals.h"

/// A place on a hand for the models of one type of item.
class ContainerObject : public Component {
public:
    GameGlobals::ItemTypesDictionary WeaponType{};
    /// The left hand of a pair: what it holds is mirrored.
    bool IsOffhandWeapon = false;

    void Describe(Fields& fields) override {
        fields("WeaponType", WeaponType);
        fields("IsOffhandWeapon", IsOffhandWeapon);
    }
};

/// Where a weapon's projectiles start.
class Emitter : public Component {};

/// The box on a weapon that a skill's effect rises from.
class WeaponEffectEmitter : public Component {
public:
    float ParticleEmitterMultiplier = 1;
    Vec3 Size{0};

    void Describe(Fields& fields) override {
        fields("ParticleEmitterMultiplier", ParticleEmitterMultiplier);
        fields("Size", Size);
    }
};
