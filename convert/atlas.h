#pragma once

#include <string>

#include "convert/window_services.h"
#include "level/workspace.h"
#include "platform/dialogs.h"

namespace velkan {

// Saves the loaded level's room pages as one TGA image, and tells whether it did. For TR4 and TR5
// the first half of the bump pages stands above them. A failure is reported and changes no file.
bool WriteTGA(const std::string& path, Workspace& work, WindowServices& window, Dialogs& dialogs);

}  // namespace velkan
