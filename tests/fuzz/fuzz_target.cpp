// Any bytes, as any file that the programs open, must end in the output or in a message.
#include <cstdlib>
#include <iostream>

#include "app/listings.h"
#include "app/sound_export.h"
#include "builder/list_files.h"
#include "convert/atlas.h"
#include "convert/object_set.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_desktop.h"

namespace velkan::test {
namespace {

// Aborts instead of throwing, so that the fuzzer sees a crash and keeps the input; a FatalError
// would vanish in the handler of LLVMFuzzerTestOneInput.
void Require(bool holds, const char* rule) {
    if (holds) return;
    std::cerr << "Broken: " << rule << '\n';
    std::abort();
}

class SkyFixWindow final : public HiddenWindow {
public:
    explicit SkyFixWindow(bool on) : on_(on) {}
    bool IsSkyFixOn() const override { return on_; }

private:
    bool on_;
};

// What is the same for every input.
struct Installation {
    // The frames are built in the order of kAllGames, because Run picks one by the game index it
    // takes from the selector.
    Installation() {
        folder.AddShippedFiles();
        start.ProgramFolder = folder.Path();
        start.Names.LoadKalvors(folder / kObjectListFile);
        archive = folder.Write("main.sfx", Text(Wave("one")) + Text(Wave("two")));
        for (const Game game : kAllGames) frames.push_back(FuzzFrame(game));
    }

    ScratchFolder folder;
    Workspace start;
    std::string archive;
    std::vector<TestLevel> frames;
};

// Built at the first input and then kept for the whole process. It is handed out as const, since a
// change made by one input would leak into the next and the result could not be repeated from one
// input alone.
const Installation& Installed() {
    static const Installation installation;
    return installation;
}

// Runs a save over an earlier file.
template <class Save>
void CheckSave(const std::string& name, ScriptedDesktop& desktop, Save save) {
    const ScratchFolder out;
    const std::string path = out.Write(name, "earlier");
    // Drops what an earlier step has shown; otherwise an old message would satisfy the rule for a
    // save that fails silently.
    desktop.messages.clear();
    bool saved = false;
    try {
        // A FatalError counts as a failed save that has given its message: saved stays false and
        // the text goes to the desktop, where the check below finds it.
        saved = save(path);
    } catch (const FatalError& error) {
        desktop.Show(error.message);
    }
    if (saved) {
        Require(out.Read(name) != "earlier", "a save that succeeds writes its file");
    } else {
        Require(!desktop.messages.empty(), "a save that fails says so");
        // Compares the whole folder, so a temporary file left beside the earlier one breaks the
        // rule too.
        Require(out.Content() == Snapshot{{name, "earlier"}}, "a save that fails changes nothing");
    }
}

void OpenAndSave(Workspace& work, const std::string& level, const std::string& archive,
                 bool skyFix) {
    ScriptedDesktop desktop;
    work.LoadLevel(level, desktop);
    // No return follows a failed read: the listings and both saves must also cope with a level
    // that is not Saveable.
    Require(work.Level.Saveable || !desktop.messages.empty(), "a read that fails says so");
    ListObjects(work, ObjectMode::kMoveables);
    ListObjects(work, ObjectMode::kStaticMeshes);
    ListSounds(work);

    SkyFixWindow window(skyFix);
    desktop.answers = {archive};
    CheckSave("set.was", desktop,
              [&](const std::string& path) { return WriteWAD(path, work, window, desktop); });
    CheckSave("atlas.tga", desktop,
              [&](const std::string& path) { return WriteTGA(path, work, window, desktop); });
}

void Run(uint8_t selector, ByteView bytes) {
    // With n games there are 2n + 3 kinds. The remainder is the kind and the parity of the
    // quotient is the sky fix: selector 2n + 4 gives kind 1 and quotient 1, so level data for the
    // second game with the fix on.
    const int kind = selector % kNumFuzzKinds;
    const bool skyFix = selector / kNumFuzzKinds % 2 == 1;
    const Installation& installed = Installed();
    const ScratchFolder in;
    Workspace work = installed.start;
    ScriptedDesktop desktop;
    const auto soundLevel = [&] { return in.Write("a.tr2", TestLevel(Game::kTR2).File()); };

    if (kind < kProject) {
        // kLevelFile equals the number of games, so one remainder gives the game's index in both
        // ranges.
        const TestLevel& frame = installed.frames[kind % kAllGames.size()];
        const std::string path = kind < kLevelFile
                                     ? in.Write(frame.FileName(), frame.FileAround(bytes))
                                     : in.Write(frame.FileName(), bytes);
        OpenAndSave(work, path, installed.archive, skyFix);
    } else if (kind == kProject) {
        work.LoadProject(in.Write("a.prj", bytes), desktop);
        ListRooms(work.Project);
    } else if (kind == kSoundArchive) {
        OpenAndSave(work, soundLevel(), in.Write("main.sfx", bytes), skyFix);
        ListSounds(work);
    } else {
        const std::string path = in.Write(kObjectListFile, bytes);
        if (const auto list = LoadList(in.Path(), desktop)) SaveList(*list, in.Path(), desktop);
        work.Names.LoadKalvors(path);
        OpenAndSave(work, soundLevel(), "", skyFix);
    }
}

}  // namespace
}  // namespace velkan::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        // An empty input has no selector byte to read. One byte is enough, as the rest is then an
        // empty view.
        if (size > 0) velkan::test::Run(data[0], {data + 1, size - 1});
    } catch (const velkan::FatalError&) {
        // The program would show the message and end.
    }
    return 0;
}
