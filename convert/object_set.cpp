/*
 * Saves a level as a set of files that share one base name. WriteWAD checks the extension, runs a
 * SetWriter and turns exceptions into a message. The writer builds each file in memory, the WAD
 * first, and stages it in `set_`; a single Commit at the end puts them all on disk. Classic levels
 * get sound files made from their own tables, the others get copies of templates from the program
 * folder.
 */
#include "convert/object_set.h"

#include "convert/companion_files.h"
#include "convert/dispatches.h"
#include "convert/meshes.h"
#include "convert/palette_page.h"
#include "convert/save_error.h"
#include "convert/wad_file.h"
#include "level/run_log.h"
#include "platform/staged_files.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr std::string_view kWASExtension = ".was";
constexpr const char* kArchiveFilter = "TR2&3 Sound Data (main.sfx)|main.sfx";

// One save. The files gather in memory and reach the disk together at the end.
class SetWriter {
public:
    SetWriter(const std::string& path, Workspace& work, WindowServices& window, Dialogs& dialogs)
        : path_(path),
          base_(path.substr(0, path.size() - kWASExtension.size())),
          work_(work),
          lvl_(work.Level),
          objects_(lvl_),
          window_(window),
          dialogs_(dialogs) {}

    void Run() {
        RequireSaveable(lvl_);
        CheckWritable(base_ + ".wad");
        InfoFile report = InfoFile::OpenInfoFile(base_ + " Info.txt");
        WriteLog("Writing WAD file " + path_);
        window_.SetProg(0);
        set_.Add(base_ + ".wad", MakeWAD(report));
        // Has to follow MakeWAD, which adds the horizon's notes to the report while it converts
        // the meshes.
        report.CloseInfoFile(set_);

        BeginFile("SAM", 80);
        set_.Add(base_ + ".sam", IsClassic(lvl_.Version) ? MakeSAM(lvl_) : Template("velkan.sam"));
        if (IsClassic(lvl_.Version)) AddWaves();
        BeginFile("SFX", 85);
        set_.Add(base_ + ".sfx", IsClassic(lvl_.Version) ? MakeSFX(lvl_) : Template("velkan.sfx"));
        BeginFile("SWD", 90);
        set_.Add(base_ + ".swd", Template("velkan.swd"));
        BeginFile("WAS", 95);
        set_.Add(path_, MakeWAS(objects_, lvl_, work_.LevelTitle, work_.Names));

        set_.Commit();
        // Only after Commit, so that a failed save leaves the level as it was. MakeWAS has had its
        // use of the static meshes by now; since they are moved away, a writer is good for one
        // Run.
        work_.Level.StaticMeshes = std::move(objects_.StaticMeshes);
        Reached(100);
    }

private:
    Bytes MakeWAD(InfoFile& report) {
        WADContent content;
        TextureNumbers numbers(lvl_);
        window_.SetEvent("Converting meshes");
        window_.SetProg(2);
        content.Meshes = ConvertMeshes(lvl_, numbers, window_, report);
        window_.SetProg(10);
        // Needs the texture numbers that ConvertMeshes has just filled in.
        const PageRange pages = UsedPages(lvl_, numbers);
        window_.SetProg(12);
        std::vector<TextInfo> paletteSamples;
        if (IsClassic(lvl_.Version)) {
            WriteLog("Building palette");
            // The palette gets the tile number that equals the count of used pages: with 6 pages,
            // tile 6.
            paletteSamples = PaletteSamples(static_cast<int16_t>(pages.Count()));
        }

        Begin("Converting frames", 15);
        dialogs_.GatherWarnings([&](Warnings& warnings) {
            content.Motion = ConvertFrames(lvl_, work_.Names, warnings);
        });
        Begin("Fixing AnimDispatches", 20);
        content.AnimDispatches = FixAnimDispatches(lvl_);

        ByteWriter out;
        out.Reserve(EstimateWADBytes(lvl_, content));
        Begin("Writing WAD", 25);
        WriteWADHead(out, lvl_, numbers, pages, paletteSamples);
        Reached(30);
        window_.SetEvent("Converting textures");
        ConvertTextureTiles(out, lvl_, pages, window_);
        Begin("Writing WAD", 55);
        WriteWADTables(out, lvl_, std::move(content), objects_, window_);
        return out.Release();
    }

    void AddWaves() {
        const std::string folder = base_ + "-Sounds";
        if (!UsesSoundArchive(lvl_.Version)) {
            AddLevelWaves(set_, folder, lvl_);
            return;
        }
        const std::string archive = AskForArchive();
        // Without an archive the save goes on and the set gets no wave files, though its SAM file
        // still names them.
        if (archive.empty()) return;
        // Saving "main.was" in the folder of the chosen "main.sfx" would lead here. The exception
        // comes before Commit, so the archive is still intact.
        if (IsSameFile(archive, base_ + ".sfx")) {
            throw FileError(archive, "the set's own SFX file would replace this archive");
        }
        AddArchiveWaves(set_, folder, lvl_, work_.LoadSoundArchive(archive, dialogs_), archive);
    }

    std::string AskForArchive() {
        FileDialog& dialog = window_.FMLoad;
        dialog.Filter = kArchiveFilter;
        // Cleared so that a name left from an earlier use of this shared dialog cannot pass for
        // the chosen archive. The filter is put back below for the same reason: other users of the
        // dialog expect kOpenFilter.
        dialog.FileName.clear();
        dialogs_.ShowOpen(dialog);
        dialog.Filter = kOpenFilter;
        return dialog.FileName;
    }

    Bytes Template(const char* name) const { return ReadFile(JoinPath(work_.ProgramFolder, name)); }

    void Reached(int percent) {
        window_.SetProg(percent);
        window_.ProcessEvents();
    }

    void Begin(const std::string& status, int percent) {
        window_.SetEvent(status);
        Reached(percent);
    }

    void BeginFile(const std::string& kind, int percent) {
        Begin("Writing " + kind, percent);
        WriteLog("Writing " + kind + " file");
    }

    std::string path_;
    std::string base_;
    Workspace& work_;
    const TRLevel& lvl_;
    // Built from `lvl_`, so it must stay declared after it.
    SetObjects objects_;
    WindowServices& window_;
    Dialogs& dialogs_;
    StagedFiles set_;
};

}  // namespace

bool WriteWAD(const std::string& path, Workspace& work, WindowServices& window, Dialogs& dialogs) {
    // Compared in lower case, so "CAVE.WAS" passes too. The writer relies on this test when it
    // cuts the extension off.
    if (!LowerCase(path).ends_with(kWASExtension)) {
        dialogs.Show({"You must save it as a was file"});
        return false;
    }
    bool saved = false;
    try {
        SetWriter(path, work, window, dialogs).Run();
        saved = true;
    } catch (const std::exception& error) {
        // An exception thrown before Commit discards the staged files together with the writer, so
        // nothing of the set has reached the disk.
        dialogs.Show({SaveErrorText("Error saving WAD!", error, work.LevelTitle)});
    }
    window.SetProg(0);
    window.SetEvent(kReadyText);
    return saved;
}

}  // namespace velkan
