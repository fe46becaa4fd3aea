/*
 * Prepares a run of the program, either a conversion without a window or the steps that come
 * before the window. Both ways read the settings first and load the object names into work.Names.
 * RunBatch then goes on to parse, load and write, and tells the outcome by its exit status;
 * PrepareInteractive records the program's version and path in the registry.
 */
#include "app/start_up.h"

#include <cstdlib>

#include "app/command_line.h"
#include "convert/object_set.h"
#include "level/run_log.h"
#include "level/version.h"
#include "platform/files.h"

namespace velkan {
namespace {

constexpr const char* kUsage = "Usage: Velkan /makewas <level file> /export <WAS file>";
constexpr int kExitUsage = 2;

FolderSettings LoadSettings(Registry& registry) {
    WriteLog("Reading settings");
    return ReadSettings(registry);
}

void LoadNames(Workspace& work) {
    WriteLog("Loading TR4Objects.dat");
    work.Names.LoadKalvors(JoinPath(work.ProgramFolder, kObjectListFile));
}

}  // namespace

int RunBatch(const std::string& commandLine, Workspace& work, Registry& registry,
             Dialogs& dialogs) {
    WriteLog("Velkan started with command line '" + commandLine + '\'');
    LoadSettings(registry);
    LoadNames(work);
    const std::optional<BatchRequest> request = ParseBatchCommand(commandLine);
    // A wrong command line ends here, before a level is read or a file written, with a status
    // different from that of a failed conversion.
    if (!request) {
        dialogs.Show({kUsage});
        return kExitUsage;
    }

    WriteLog("Loading level");
    work.LoadLevel(request->levelPath, dialogs);
    WriteLog("Saving WAS");
    HiddenWindow window;
    if (!WriteWAD(request->wasPath, work, window, dialogs)) return EXIT_FAILURE;
    dialogs.Show({"WAS Saved!", kFixedVersionText, Message::Kind::kSuccess});
    // A level whose ReadError is set can still have been written and reported as saved. The status
    // is then a failure all the same, so a calling script learns of the reading error.
    return work.Level.ReadError.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

FolderSettings PrepareInteractive(const std::string& programPath, Workspace& work,
                                  Registry& registry) {
    FolderSettings settings = LoadSettings(registry);
    registry.WriteRegBinary(kParentKey, "VelkanMinor", std::to_string(kProgramVersion.minor));
    registry.WriteRegBinary(kParentKey, "VelkanMajor", std::to_string(kProgramVersion.major));
    registry.WriteRegBinary(kParentKey, "VelkanRev", std::to_string(kProgramVersion.revision));
    LoadNames(work);
    // Comes after LoadNames, so the path is not recorded when loading the names throws.
    registry.WriteRegString(kParentKey, "VelkanFile", programPath);
    return settings;
}

}  // namespace velkan
