// How the programs speak to their user: in boxes and file dialogs, or on a terminal.
#pragma once

#include <string>

namespace velkan {

struct Message {
    enum class Kind { kProblem, kSuccess };

    std::string text;
    std::string caption{};  // Empty for the program's name.
    Kind kind = Kind::kProblem;
};

// Thrown to end the program after a message. It is no std::exception, so that it passes every
// handler of ordinary failures on its way to the one that shows the message and ends.
struct FatalError {
    Message message;
};

// A file dialog's properties, which last from one showing to the next.
struct FileDialog {
    std::string Name;
    std::string Filter;  // "description|pattern;pattern|description|pattern"
    std::string InitDir;
    std::string FileName{};
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns when the user has seen the message.
    virtual void Show(const Message& message) = 0;

    // True with the choice in FileName, or false with the dialog unchanged.
    bool ShowOpen(FileDialog& dialog) { return Choose(dialog, Purpose::kOpen); }
    bool ShowSave(FileDialog& dialog) { return Choose(dialog, Purpose::kSave); }

protected:
    enum class Purpose { kOpen, kSave };

    // The chosen path; empty when the user cancels.
    virtual std::string AskForFile(const FileDialog& dialog, Purpose purpose) = 0;

private:
    bool Choose(FileDialog& dialog, Purpose purpose) {
        const std::string path = AskForFile(dialog, purpose);
        if (!path.empty()) dialog.FileName = path;
        return !path.empty();
    }
};

// What a program with a window may ask for besides.
class Desktop : public Dialogs {
public:
    virtual void Beep() = 0;
    virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace velkan
