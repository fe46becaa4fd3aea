/*
 * Moves the folder settings between the registry and FolderSettings through one table, so that
 * first-run defaults, reading and saving cover the same six values. TRKalvorFile stands outside
 * the table: it is read from the parent key and not saved.
 */
#include "settings/folder_settings.h"

#include <array>

namespace velkan {
namespace {

struct Folder {
    const char* name;
    std::string FolderSettings::*setting;
    const char* initial;
};

constexpr std::array<Folder, 6> kFolders = {{
    {"DestWADFolder", &FolderSettings::DestWADFolder, R"(C:\)"},
    {"SourceWADFolder", &FolderSettings::SourceWADFolder, R"(C:\)"},
    {"ObjectsFolder", &FolderSettings::ObjectsFolder, R"(C:\)"},
    {"TextureFolder", &FolderSettings::TextureFolder, R"(C:\)"},
    {"LevelFolder", &FolderSettings::LevelFolder, R"(C:\)"},
    {"Tomb5Folder", &FolderSettings::Tomb5Folder, R"(D:\)"},
}};

}  // namespace

FolderSettings ReadSettings(Registry& registry) {
    // DestWADFolder stands for the whole set: if it cannot be read, the defaults replace the other
    // five too. The keys come first because a write does not create them.
    if (IsErr(registry.ReadRegValue(kSharedKey, "DestWADFolder"))) {
        registry.CreateRegKey(kParentKey);
        registry.CreateRegKey(kSharedKey);
        for (const Folder& folder : kFolders) {
            registry.WriteRegString(kSharedKey, folder.name, folder.initial);
        }
    }
    FolderSettings settings;
    for (const Folder& folder : kFolders) {
        settings.*folder.setting = registry.ReadRegValue(kSharedKey, folder.name);
    }
    settings.TRKalvorFile = registry.ReadRegString(kParentKey, "TRKalvorFile");
    return settings;
}

void SaveSettings(Registry& registry, const FolderSettings& settings) {
    for (const Folder& folder : kFolders) {
        registry.WriteRegString(kSharedKey, folder.name, settings.*folder.setting);
    }
    registry.WriteRegBinary(kSharedKey, "Quorvil version", "17");
}

std::string SettingPath(const std::string& setting) {
    // Without a NUL, find gives npos and the whole text is returned, so "Err" stays "Err".
    return setting.substr(0, setting.find('\0'));
}

}  // namespace velkan
