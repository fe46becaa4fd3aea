/*
 * Starts the window system, loads the list into the window and runs Qt's event loop until the
 * program ends.
 */
#include <cstdlib>

#include "builder/builder_window.h"
#include "platform/console_dialogs.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/window_system.h"
#include "platform/system.h"

namespace velkan {
namespace {

int Run() {
    // Stays first, as Qt needs its application object before the first widget. Being declared
    // first, it is also destroyed last.
    const WindowSystem windowSystem("Kalvor");
    QtDesktop desktop;
    Registry registry(RegistryStore::UserPath(), desktop);
    Form1 window(ProgramFolder(), desktop);
    if (!window.Form_Load(registry)) return EXIT_FAILURE;
    desktop.SetOwner(&window);
    window.show();
    return QApplication::exec();
}

}  // namespace
}  // namespace velkan

int main() {
    try {
        return velkan::Run();
    } catch (const std::exception& error) {
        // Run's objects are gone by now, so the message goes to the console instead of a window.
        velkan::ConsoleDialogs().Show({error.what()});
        return EXIT_FAILURE;
    }
}
