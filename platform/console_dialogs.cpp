/*
 * Prints messages to the terminal and reads file paths from it, a line at a time.
 */
#include "platform/console_dialogs.h"

#include <iostream>

namespace velkan {

void ConsoleDialogs::Show(const Message& message) {
    std::ostream& stream = message.kind == Message::Kind::kSuccess ? std::cout : std::cerr;
    stream << message.text + '\n' << std::flush;
}

std::string ConsoleDialogs::AskForFile(const FileDialog& dialog, Purpose /*purpose*/) {
    const std::string description = dialog.Filter.substr(0, dialog.Filter.find('|'));
    std::cerr << "Path of the " + description + ", or an empty line for none:\n";
    std::string path;
    std::getline(std::cin, path);
    // getline leaves the carriage return of a Windows line ending. At the end of input the path
    // stays empty, which Choose takes as a cancel.
    if (path.ends_with('\r')) path.pop_back();
    return path;
}

}  // namespace velkan
