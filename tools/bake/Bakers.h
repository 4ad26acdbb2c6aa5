#pragma once

#include "bake/framework/Job.h"

namespace bake {

/// Every kind of source file, the slow ones first so that no long job is left for last.
std::vector<Baker> AllBakers();

} // namespace bake
