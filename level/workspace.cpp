#include "level/workspace.h"

#include "level/level_reader.h"
#include "level/sound_archive.h"
#include "platform/files.h"

namespace velkan {

Game Workspace::LoadLevel(const std::string& fileName, Dialogs& dialogs) {
    IsTRLevel = true;
    LevelTitle = GetTitle(fileName);
    Level = ReadTR(fileName, dialogs);
    const Game game = Level.Version;
    TRVersion = Level.Version = BaseGame(game);
    return game;
}

void Workspace::LoadProject(const std::string& fileName, Dialogs& dialogs) {
    Project = ReadPRJ(fileName, dialogs);
    // After any other file the level can still be saved, and must keep its title for the WAS lines.
    if (Project.IsProject()) {
        IsTRLevel = false;
        LevelTitle = GetTitle(fileName);
    }
}

std::span<const Sample> Workspace::LoadSoundArchive(const std::string& fileName, Dialogs& dialogs) {
    const size_t before = SfxSamples.size();
    ReadMainSFX(fileName, SfxSamples, dialogs);
    TRVersion = Game::kSoundArchive;
    return std::span(SfxSamples).subspan(before);
}

}  // namespace velkan
