#pragma once

#include "bake/framework/Job.h"
#include "bake/model/Model.h"

namespace bake {

/// Turns a `.solid.yaml` file into its models.
void BakeSolids(Job& job);

/// The recipes of a content file, laid over those of the files it includes. Only its own `models` are left as such.
DataNode ReadSolidRecipes(Job& job, const std::string& path);

/// Every model and variant of the recipes, by name.
std::map<std::string, Model> BuildSolids(const DataNode& recipes);

} // namespace bake
