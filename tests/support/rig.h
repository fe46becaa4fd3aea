/*
 * Runs the conversion inside the test process, with scratch folders for its files and recorders in
 * place of desktop and window. Load writes a level to the input folder and reads it into the
 * workspace; Save turns what the workspace then holds into a set in the output folder. Messages,
 * progress and captions stay in the recorders for the test to examine.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "convert/object_set.h"
#include "level/workspace.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/test_level.h"

namespace velkan::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

inline constexpr const char* kReadError = "ReadTR -> Error reading level";

class RecordingWindow final : public WindowServices {
public:
    void SetProg(double percent) override { progress.push_back(percent); }
    void SetEvent(const std::string& status) override { statuses.push_back(status); }
    std::string Caption() const override { return captions.back(); }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    bool IsSkyFixOn() const override { return skyFix; }
    void ProcessEvents() override {}

    std::vector<double> progress;
    Strings statuses;
    // Starts with one entry, because Caption reads the last one and must find it before a caption
    // is set.
    Strings captions = {"before"};
    bool skyFix = false;
};

// Velkan without its window: a program folder as shipped, and a folder each for input and output.
struct Rig {
    Rig() {
        // The shipped files have to be in place before the object list is loaded from the same
        // folder.
        home.AddShippedFiles();
        work.ProgramFolder = home.Path();
        work.Names.LoadKalvors(home / kObjectListFile);
    }

    std::string Write(const TestLevel& level) const {
        return in.Write(level.FileName(), level.File());
    }

    TRLevel& Load(const std::string& name, ByteView file) {
        work.LoadLevel(in.Write(name, file), desktop);
        // A reference to the workspace's own level: the next Load changes what it shows.
        return work.Level;
    }
    TRLevel& Load(const TestLevel& level) { return Load(level.FileName(), level.File()); }

    bool Save(const std::string& name = "set.was") {
        return WriteWAD(out / name, work, window, desktop);
    }

    ScratchFolder home, in, out;
    Workspace work;
    ScriptedDesktop desktop;
    RecordingWindow window;
};

// The message with which `action` ends the program.
template <class Action>
std::string FatalText(Action action) {
    // Catches FatalError alone; another exception goes on to the test and fails it.
    try {
        action();
    } catch (const FatalError& error) {
        return error.message.text;
    }
    return "(the program goes on)";
}

inline Strings Names(const Snapshot& snapshot) {
    Strings names;
    for (const auto& [name, content] : snapshot) names.push_back(name);
    return names;
}

// The lines of a text file, each of which must end in CR LF.
inline Strings Lines(const std::string& text) {
    Strings lines;
    size_t start = 0;
    // "a\r\nb\r\n" gives "a" and "b" and leaves `start` at 6, the size of the text. Characters
    // after the last CR LF leave it lower, which the check below reports.
    for (size_t end = 0; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the last line has no end";
    return lines;
}

// Overwrites bytes of a file.
template <Record T>
void Patch(Bytes& file, size_t offset, T value) {
    // at() is asked for the last byte of the record, so one that reaches past the end throws
    // before anything is written. Four bytes at offset 10 check byte 13 and then step back to 10.
    std::memcpy(&file.at(offset + sizeof(T) - 1) + 1 - sizeof(T), &value, sizeof(T));
}

}  // namespace velkan::test
