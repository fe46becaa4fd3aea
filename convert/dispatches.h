#pragma once

#include <vector>

#include "level/level.h"

namespace velkan {

// The level editor moves each object with its own animations only. Returns the level's dispatches,
// with those that leave their object sent to its first animation. Throws DataError.
std::vector<AnimDispatch> FixAnimDispatches(const TRLevel& lvl);

}  // namespace velkan
