#pragma once

#include <string>

#include "level/level.h"
#include "platform/dialogs.h"

namespace velkan {

// Reads a level of any of the games. After a read error, which it reports, the result holds what
// came before the error. Throws FatalError for a file of no known game and for some bad textures.
TRLevel ReadTR(const std::string& fileName, Dialogs& dialogs);

}  // namespace velkan
