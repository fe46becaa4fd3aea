// The start-up steps that do not need the window. Each throws FatalError.
#pragma once

#include <string>

#include "level/workspace.h"
#include "settings/folder_settings.h"

namespace velkan {

// One conversion from the command line. Returns the exit status.
int RunBatch(const std::string& commandLine, Workspace& work, Registry& registry, Dialogs& dialogs);

// All that comes before the window is shown. Returns the settings.
FolderSettings PrepareInteractive(const std::string& programPath, Workspace& work,
                                  Registry& registry);

}  // namespace velkan
