#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Runs an SQL script on an empty database and writes the result as an SQLite file.
void BakeDatabase(Job& job);

} // namespace bake
