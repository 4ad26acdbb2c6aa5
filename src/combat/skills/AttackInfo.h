#pragma once

/// One blow, as it leaves the attacker.
struct AttackInfo {
    int Damage = 0;
    bool IsCritical = false;
    /// The victim multiplies the damage by this. Normally 1.
    float FinalDamageModifier = 0;
};
