#include "platform/qt/window_system.h"

#include <cstdlib>
#include <iostream>

#include "platform/qt/qt_text.h"
#include "platform/system.h"

namespace velkan {
namespace {

[[noreturn]] void EndWithoutDisplay(const char* reason) {
    std::cerr << FromQt(QApplication::applicationName()) << " cannot open a window: " << reason
              << ".\n";
    std::_Exit(EXIT_FAILURE);
}

// Left to itself, Qt aborts with a core dump when it cannot connect.
void OnStartMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) EndWithoutDisplay("the display does not answer");
    std::cerr << FromQt(text) << '\n';
}

}  // namespace

WindowSystem::WindowSystem(std::string programName)
    : name_(std::move(programName)), argv_{name_.data(), nullptr} {
    QApplication::setApplicationName(ToQt(name_));
    if (!HasDisplay()) EndWithoutDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");

    const QtMessageHandler usualHandler = qInstallMessageHandler(OnStartMessage);
    application_.emplace(argc_, argv_.data());
    qInstallMessageHandler(usualHandler);
    // The windows have fixed layouts, which other styles' larger controls would overflow.
    QApplication::setStyle("Fusion");
}

}  // namespace velkan
