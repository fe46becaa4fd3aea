/*
 * Makes the files that accompany a converted object set: the list of wave names, the sound tables,
 * the list of object names and the waves themselves. The Make functions return contents as bytes,
 * while the two Add functions put waves into a StagedFiles that the caller commits. SoundsOfSet
 * and WaveName are shared by the name list and the waves, so the names in the one match the files
 * of the other. Change the naming only there.
 */
#include "convert/companion_files.h"

#include "convert/level_sounds.h"
#include "platform/files.h"
#include "platform/text.h"

namespace velkan {
namespace {

// A set always has TR4's sound map. TR1's is shorter and leaves zeros, by which the IDs from 256 up
// all play detail 0.
constexpr size_t kSetSoundMapSize = SoundMapSize(Game::kTR4);

LevelSounds SoundsOfSet(const TRLevel& lvl) {
    return {lvl, kSetSoundMapSize, LevelSounds::Naming::kHighestID};
}

std::string WaveName(const TRLevel& lvl, const LevelSound& sound) {
    return "TR" + GameNumber(lvl.Version) + " Sound " + sound.Label() + ".wav";
}

// The caller's find turns a sound's sample number into the Sample to write, which is all that
// differs between waves from the level and waves from an archive. OnePerLabel keeps two sounds
// with one label from adding the same file name twice.
template <class FindSample>
void AddWaves(StagedFiles& set, const std::string& folder, const TRLevel& lvl, FindSample find) {
    set.AddFolder(folder);
    for (const LevelSound& sound : SoundsOfSet(lvl).OnePerLabel()) {
        set.AddView(JoinPath(folder, WaveName(lvl, sound)), find(sound.sample).Data);
    }
}

const std::string& RequireName(const std::string* name, const char* kind, int32_t id) {
    if (name == nullptr) {
        throw DataError(kind + (" ID " + std::to_string(id)) + " lies outside the name list");
    }
    return *name;
}

}  // namespace

Bytes MakeSAM(const TRLevel& lvl) {
    Bytes text;
    SoundsOfSet(lvl).ForEach(
        [&](const LevelSound& sound) { AppendLine(text, WaveName(lvl, sound)); });
    return text;
}

Bytes MakeSFX(const TRLevel& lvl) {
    ByteWriter out;
    // The map is written at its fixed length with no count before it, unlike the two tables that
    // follow. lvl.SoundMap must hold at least that many entries, since first() does not check.
    out.Array(std::span(lvl.SoundMap).first(kSetSoundMapSize));
    out.Counted(lvl.SoundDetails);
    out.Counted(lvl.SampleIndices);
    return out.Release();
}

Bytes MakeWAS(const SetObjects& objects, const TRLevel& lvl, const std::string& levelTitle,
              const Catalogue& names) {
    // A TR3 level titled "jungle" gives ":Z:\TOMB3\JUNGLE\", which stands between the name in the
    // set and the name in the level.
    const std::string source =
        R"(:Z:\TOMB)" + GameNumber(lvl.Version) + '\\' + UpperCase(levelTitle) + '\\';
    Bytes text;
    for (size_t i = 0; i < objects.Moveables.size(); ++i) {
        // The same index is used in both tables, so objects.Moveables must follow the order of
        // lvl.Moveables and not be longer. The ID in the set can differ from the level's own ID.
        const int32_t slot = objects.Moveables[i].ID;
        const std::string& slotName =
            RequireName(names.MoveableName(Game::kTR4, slot), "object", slot);
        // A missing name is accepted here and leaves the end of the line empty, whereas a missing
        // slot name stops the save.
        const std::string ownName =
            NameOrEmpty(names.MoveableName(lvl.Version, lvl.Moveables[i].ID));
        AppendLine(text, std::string(slotName).append(source).append(ownName));
    }
    for (const StaticMesh& mesh : objects.StaticMeshes) {
        const std::string& name = RequireName(names.StaticName(mesh.ID), "static mesh", mesh.ID);
        // A static mesh has one name, which serves on both sides.
        AppendLine(text, std::string(name).append(source).append(name));
    }
    return text;
}

void AddLevelWaves(StagedFiles& set, const std::string& folder, const TRLevel& lvl) {
    AddWaves(set, folder, lvl,
             [&](int sample) -> const Sample& { return At(lvl.Samples, sample, "sample"); });
}

void AddArchiveWaves(StagedFiles& set, const std::string& folder, const TRLevel& lvl,
                     std::span<const Sample> archive, const std::string& archivePath) {
    AddWaves(set, folder, lvl, [&](int sample) -> const Sample& {
        // Goes through two tables: if the sound refers to sample 2 and SampleIndices[2] is 37, the
        // wave comes from archive[37].
        const int32_t number = At(lvl.SampleIndices, sample, "sample index");
        if (!InTable(archive, number)) {
            throw FileError(archivePath,
                            "lacks sample " + std::to_string(number) + ", which the level needs");
        }
        return archive[number];
    });
}

}  // namespace velkan
