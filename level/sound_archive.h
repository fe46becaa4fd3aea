#pragma once

#include <string>
#include <vector>

#include "level/records.h"
#include "platform/dialogs.h"

namespace velkan {

// Appends the wave files of a TR2 or TR3 "main.sfx" to `samples`. A damaged entry is reported and
// ends the reading; those before it stay. Throws FileError when the file cannot be read at all.
void ReadMainSFX(const std::string& path, std::vector<Sample>& samples, Dialogs& dialogs);

}  // namespace velkan
