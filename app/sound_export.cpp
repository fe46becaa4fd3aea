/*
 * Lists the sounds that can be saved and writes one or all of them as WAV files. ListSounds and
 * SaveAllSounds both look at work.TRVersion first: for kSoundArchive they take SfxSamples,
 * otherwise the level samples that its sounds refer to. Both ways of saving gather their files in
 * a StagedFiles, then pass it to Commit, which turns a FileError into a message.
 */
#include "app/sound_export.h"

#include "convert/level_sounds.h"
#include "platform/files.h"
#include "platform/staged_files.h"
#include "platform/text.h"

namespace velkan {
namespace {

LevelSounds SoundsOf(const TRLevel& lvl) {
    return {lvl, SoundMapSize(lvl.Version), LevelSounds::Naming::kLowestID};
}

// Catches FileError alone; another exception goes on to the caller.
void Commit(const StagedFiles& files, Dialogs& dialogs) {
    try {
        files.Commit();
    } catch (const FileError& error) {
        dialogs.Show({std::string("Error saving WAV!\n") + error.what()});
    }
}

}  // namespace

std::vector<ListedSound> ListSounds(const Workspace& work) {
    std::vector<ListedSound> sounds;
    if (work.TRVersion == Game::kSoundArchive) {
        for (const Sample& sample : work.SfxSamples) {
            // The number is the list's size before the push, so the first sample is 0.
            // SaveAllSounds counts the same way in its file names.
            sounds.push_back({"TR3 Sound" + SignedNumber(std::ssize(sounds)) + " -" +
                                  SignedNumber(sample.Size()) + " bytes",
                              &sample});
        }
        return sounds;
    }
    const TRLevel& lvl = work.Level;
    SoundsOf(lvl).ForEach([&](const LevelSound& sound) {
        if (!sound.played || !InTable(lvl.Samples, sound.sample)) return;
        const Sample& sample = lvl.Samples[sound.sample];
        sounds.push_back({"TR" + GameNumber(lvl.Version) + " Sound " + sound.Label() + " (" +
                              std::to_string(sample.Size()) + " bytes)",
                          &sample});
    });
    return sounds;
}

void SaveSound(const Sample& sample, const std::string& path, Dialogs& dialogs) {
    StagedFiles files;
    files.AddView(path, sample.Data);
    Commit(files, dialogs);
}

void SaveAllSounds(const Workspace& work, const std::string& path, Dialogs& dialogs) {
    // The search for a dot starts after the folder, so "C:\my.dir\step.old.wav" gives the base
    // "C:\my.dir\step", and an archive's first sample becomes "step0.wav". Without a dot, find
    // returns npos and substr keeps the whole path.
    const std::string base = path.substr(0, path.find('.', FolderOf(path).size()));
    StagedFiles files;
    if (work.TRVersion == Game::kSoundArchive) {
        for (size_t i = 0; i < work.SfxSamples.size(); ++i) {
            files.AddView(base + std::to_string(i) + ".wav", work.SfxSamples[i].Data);
        }
    } else {
        const std::vector<Sample>& samples = work.Level.Samples;
        for (const LevelSound& sound : SoundsOf(work.Level).OnePerLabel()) {
            if (!InTable(samples, sound.sample)) continue;
            files.AddView(base + ' ' + sound.Label() + ".wav", samples[sound.sample].Data);
        }
    }
    Commit(files, dialogs);
}

}  // namespace velkan
