/*
 * Starts the program as a batch conversion or with its main window. Run sets up the workspace and
 * the log for both, then chooses by the command line. Messages of a batch run go to the console
 * when there is no display, and otherwise through the Qt desktop. The status returned becomes the
 * exit status of the process.
 */
#include <cstdlib>
#include <optional>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "level/run_log.h"
#include "level/version.h"
#include "platform/console_dialogs.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/window_system.h"
#include "platform/system.h"

namespace velkan {
namespace {

int Batch(const std::string& commandLine, Workspace& work, Dialogs& dialogs) {
    Registry registry(RegistryStore::UserPath(), dialogs);
    try {
        return RunBatch(commandLine, work, registry, dialogs);
    } catch (const FatalError& error) {
        dialogs.Show(error.message);
        return EXIT_FAILURE;
    }
}

int Interactive(Workspace& work, QtDesktop& desktop) {
    Registry registry(RegistryStore::UserPath(), desktop);
    std::optional<int> status;
    Main_Frm window(work, registry, desktop, [&status](int exitStatus) {
        status = exitStatus;
        QApplication::exit(exitStatus);
    });
    desktop.SetOwner(&window);
    window.Form_Load(ProgramPath());
    // Form_Load may already have ended the program. QApplication::exit does nothing before the
    // event loop runs, so the stored status is returned and the loop is never entered.
    return status ? *status : QApplication::exec();
}

int Run(const std::string& commandLine) {
    PreferLargePages();
    Workspace work;
    work.ProgramFolder = ProgramFolder();
    OpenLog(work.ProgramFolder);

    const bool batch = IsBatchCommand(commandLine);
    // This is decided before the WindowSystem exists, so that a batch run without a display does
    // not start the window system.
    if (batch && !HasDisplay()) {
        ConsoleDialogs console;
        return Batch(commandLine, work, console);
    }
    const WindowSystem windowSystem("Velkan");
    QtDesktop desktop;
    return batch ? Batch(commandLine, work, desktop) : Interactive(work, desktop);
}

}  // namespace
}  // namespace velkan

int main(int argc, char** argv) {
    try {
        return velkan::Run(velkan::CommandLine(argc, argv));
    } catch (const std::exception& error) {
        velkan::ConsoleDialogs().Show({error.what()});
        return EXIT_FAILURE;
    }
}
