#pragma once

#include "platform/dialogs.h"

namespace velkan {

// The dialogs without a display. Success goes to standard output and all else to standard error;
// a file is named by one line of standard input.
class ConsoleDialogs final : public Dialogs {
public:
    void Show(const Message& message) override;

private:
    std::string AskForFile(const FileDialog& dialog, Purpose purpose) override;
};

}  // namespace velkan
