#include "data/AccountResourceManager.h"

#include "data/GameDataManager.h"
#include "state/GameGlobalData.h"

namespace {

void ModifyAll(const ResourceAmounts& amounts, int sign) {
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    for (const auto& entry : amounts)
        AccountResourceManager::ModifyAccountResourceByAmount(entry->ResourceID, sign * entry->Amount);
    transaction.Commit();
}

} // namespace

void AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary resourceID, int amount) {
    const auto change = GameGlobalData::MakeResourceAmount(resourceID, amount);
    if (const auto held = FindRecord(GameGlobalData::AccountResource, &AccountResourceDTO::ResourceID, resourceID)) {
        held->Amount = Saturate(std::int64_t{held->Amount} + amount);
        RequireRecord(GameGlobalData::AccountResourceComplete, &AccountResourceDTO::ResourceID, resourceID)->Amount =
            held->Amount;
        GameDataManager::Instance->UpdateAccountResource(*held);
    } else {
        GameGlobalData::AccountResource.push_back(std::make_shared<AccountResourceDTO>(*change));
        GameGlobalData::AccountResourceComplete.push_back(change);
        GameDataManager::Instance->SaveNewAccountResource(*change);
    }
}

void AccountResourceManager::Credit(const ResourceAmounts& amounts) {
    ModifyAll(amounts, 1);
}

void AccountResourceManager::Pay(const ResourceAmounts& cost) {
    ModifyAll(cost, -1);
}
