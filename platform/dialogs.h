// How the programs speak to their user: in boxes and file dialogs, or on a terminal.
#pragma once

#include <string>
#include <vector>

namespace velkan {

struct Message {
    enum class Kind { kProblem, kSuccess };

    std::string text;
    std::string caption{};  // Empty for the program's name.
    Kind kind = Kind::kProblem;
};

// The texts of problems that a job goes on from. A file can have any number of them.
using Warnings = std::vector<std::string>;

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

    // Calls `job` with a list for its warnings, and shows them together when it ends. If it throws,
    // they thus come before the message about that.
    template <class Job>
    void GatherWarnings(Job job) {
        Warnings warnings;
        try {
            job(warnings);
        } catch (...) {
            ShowWarnings(warnings);
            throw;
        }
        ShowWarnings(warnings);
    }

    // True with the choice in FileName, or false with the dialog unchanged.
    bool ShowOpen(FileDialog& dialog) { return Choose(dialog, Purpose::kOpen); }
    bool ShowSave(FileDialog& dialog) { return Choose(dialog, Purpose::kSave); }

protected:
    enum class Purpose { kOpen, kSave };

    // Two or more. One by one will do where a message does not wait for the user.
    virtual void ShowTogether(const Warnings& warnings) {
        for (const std::string& text : warnings) Show({text});
    }

    // The chosen path; empty when the user cancels.
    virtual std::string AskForFile(const FileDialog& dialog, Purpose purpose) = 0;

private:
    void ShowWarnings(const Warnings& warnings) {
        if (warnings.size() == 1) Show({warnings.front()});
        if (warnings.size() > 1) ShowTogether(warnings);
    }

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
