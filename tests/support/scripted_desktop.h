#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

namespace velkan::test {

using Strings = std::vector<std::string>;

// Records what the user is shown, and answers file dialogs from a list; after its end it cancels.
class ScriptedDesktop final : public Desktop {
public:
    void Show(const Message& message) override {
        messages.push_back(message.text);
        lastCaption = message.caption;
    }
    void Beep() override { ++beeps; }
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }

    // The messages since the last call.
    Strings TakeMessages() { return std::exchange(messages, {}); }

    std::deque<std::string> answers;
    std::vector<FileDialog> questions;
    Strings messages;
    std::string lastCaption;
    Strings addresses;
    int beeps = 0;

private:
    // One box, so one entry, with a line for each.
    void ShowTogether(const Warnings& warnings) override {
        std::string lines;
        for (const std::string& text : warnings)
            lines.append(lines.empty() ? "" : "\n").append(text);
        Show({lines});
    }

    std::string AskForFile(const FileDialog& dialog, Purpose /*purpose*/) override {
        questions.push_back(dialog);
        if (answers.empty()) return "";
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace velkan::test
