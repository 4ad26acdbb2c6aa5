#pragma once

#include "data/records/RecordList.h"
#include "state/GameGlobals.h"

struct ResourceTypeDTO {
    GameGlobals::ResourceTypeDictionary ID{};
    std::string Name;
};

/// A currency, material or potion of the catalog.
struct ResourceDTO {
    GameGlobals::ResourceDictionary ID{};
    std::string Name;
    GameGlobals::ResourceTypeDictionary ResourceTypeID{};
    std::string ResourceTypeName;
    std::string ResourceSprite;
    std::string Description;
};

/// One ingredient of a brew. The rows that share an outcome make up its cost.
struct AlchemyTemplateDTO {
    GameGlobals::ResourceDictionary OutcomeResourceID{};
    int OutcomeAmount = 0;
    GameGlobals::ResourceDictionary RequiredResourceID{};
    int RequiredAmount = 0;
};

/// How much of a resource the account holds, as saved. All heroes share it.
struct AccountResourceDTO {
    GameGlobals::ResourceDictionary ResourceID{};
    int Amount = 0;
};

/// An amount of a resource, ready to show: a holding, a cost, a yield, a reward or loot.
struct AccountResourceCompleteDTO : AccountResourceDTO {
    std::string ResourceName;
    GameGlobals::ResourceTypeDictionary ResourceTypeID{};
    std::string ResourceTypeName;
    std::string ResourceSprite;
    std::string Description;

    AccountResourceCompleteDTO() = default;
    AccountResourceCompleteDTO(const ResourceDTO& resource, int amount)
        : AccountResourceDTO{resource.ID, amount}, ResourceName(resource.Name), ResourceTypeID(resource.ResourceTypeID),
          ResourceTypeName(resource.ResourceTypeName), ResourceSprite(resource.ResourceSprite),
          Description(resource.Description) {}
};

using ResourceAmounts = RecordList<AccountResourceCompleteDTO>;
