#pragma once

#include "data/records/ResourceRecords.h"

/// Changes what the account holds, in memory and in the save together. Whoever spends has tested that there is enough.
class AccountResourceManager {
public:
    static void ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary resourceID, int amount);

    /// Adds or takes away every amount of the list, in one transaction.
    static void Credit(const ResourceAmounts& amounts);
    static void Pay(const ResourceAmounts& cost);
};
