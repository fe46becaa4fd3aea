#pragma once

#include <string>
#include <vector>

#include "level/catalogue.h"
#include "level/level.h"
#include "level/project.h"
#include "platform/dialogs.h"

namespace velkan {

// All that one run of Velkan has loaded.
struct Workspace {
    std::string ProgramFolder;  // Holds the name list and the templates.
    Catalogue Names;

    TRLevel Level;  // Its Version is one of the five games, or none.
    std::string LevelTitle;
    PRJData Project;
    std::vector<Sample> SfxSamples;  // Of every archive read so far.

    Game TRVersion = Game::kNone;  // The level's game, or kSoundArchive if one was read since.
    bool IsTRLevel = false;        // Whether a level was opened, and no project after it.

    // Returns the game as the reader told it, which may be a variant such as TR1 Gold.
    Game LoadLevel(const std::string& fileName, Dialogs& dialogs);
    void LoadProject(const std::string& fileName, Dialogs& dialogs);

    // Returns the samples that the archive added. Throws FileError.
    std::span<const Sample> LoadSoundArchive(const std::string& fileName, Dialogs& dialogs);
};

}  // namespace velkan
