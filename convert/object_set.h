#pragma once

#include <string>

#include "convert/window_services.h"
#include "level/workspace.h"
#include "platform/dialogs.h"

namespace velkan {

// Saves the loaded level as the object set whose WAS file is `path`, and tells whether it did. A
// failure is reported, or thrown as FatalError, and changes neither the disk nor the level.
//
// After a save the level's static meshes are those of the set (see SetObjects), so that the names
// shown for them are the names in the WAS file. Its moveables keep their IDs, and so their names.
bool WriteWAD(const std::string& path, Workspace& work, WindowServices& window, Dialogs& dialogs);

}  // namespace velkan
