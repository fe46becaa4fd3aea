#pragma once

#include <string>

#include "settings/registry.h"

namespace velkan {

// Velkan's folders, each as the registry holds it: with its trailing NUL, or "Err".
struct FolderSettings {
    std::string DestWADFolder;  // Where the dialog for saving an object set starts.
    std::string LevelFolder;    // Where the open dialog starts.

    // The sibling tool's, which Velkan only carries along.
    std::string SourceWADFolder;
    std::string ObjectsFolder;
    std::string TextureFolder;
    std::string Tomb5Folder;
    std::string TRKalvorFile;
};

// Creates the keys and the defaults on a first run.
FolderSettings ReadSettings(Registry& registry);

void SaveSettings(Registry& registry, const FolderSettings& settings);

// The path that a setting holds.
std::string SettingPath(const std::string& setting);

}  // namespace velkan
