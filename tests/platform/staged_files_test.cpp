/*
 * Checks that a group of files is written as a whole or not at all. The tests queue folders and
 * files in a StagedFiles, call Commit and compare a snapshot of the scratch folder, which also
 * reveals temporary files left behind. The last test covers InterruptShield, which holds a signal
 * back while work is under way.
 */
#include "platform/staged_files.h"

#include <csignal>

#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/rig.h"

namespace velkan::test {
namespace {

namespace fs = std::filesystem;

TEST(StagedFiles, ReplacesFilesWholeAndKeepsLinksAndPermissions) {
    const ScratchFolder folder;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder.Write("real/a", "a long earlier file"), ownerOnly);
    fs::create_symlink("real/a", folder / "link");
    // The longest name that common file systems allow. A temporary name made by adding letters to
    // it would be refused.
    const std::string longestName(255, 'n');

    StagedFiles files;
    files.AddView(folder / "link", AsBytes("new"));
    files.AddFolder(folder / "made");
    files.Add(folder / ("made/" + longestName), {});
    files.Commit();

    // The new text shows under both names: the file behind the link was replaced, and the link
    // still points to it.
    EXPECT_EQ(folder.Content(), (Snapshot{{"link", "new"},
                                          {"made/", ""},
                                          {"made/" + longestName, ""},
                                          {"real/", ""},
                                          {"real/a", "new"}}));
    EXPECT_EQ(fs::status(folder / "real/a").permissions(), ownerOnly);
}

TEST(StagedFiles, AFailureAtAnyStageLeavesAllAsItWas) {
    const ScratchFolder folder;
    folder.Write("earlier", "earlier");
    folder.Write("folder/inside", "inside");
    const Snapshot before = folder.Content();

    // The empty name fails last of all: when it is renamed, after the others are in place.
    for (const std::string& bad : {folder / "folder", folder / "missing/file", std::string()}) {
        SCOPED_TRACE(bad);
        StagedFiles files;
        files.AddFolder(folder / "made");
        // The bad path comes last, so the two good files are already queued when it fails. Even
        // the folder "made" has to be gone afterwards.
        for (const std::string& path : {folder / "earlier", folder / "made/fresh", bad}) {
            files.AddView(path, AsBytes("new"));
        }
        EXPECT_THAT([&] { files.Commit(); },
                    testing::ThrowsMessage<FileError>(StartsWith(bad + ": ")));
        EXPECT_EQ(folder.Content(), before);
    }
}

TEST(InterruptShieldDeathTest, PutsOffAnInterruptUntilItEnds) {
    const auto interruptedWork = [] {
        const InterruptShield shield;
        std::raise(SIGTERM);
        std::cerr << "finished";
    };
    // Runs in a child process. "finished" shows that the work went on after the signal, and the
    // death by SIGTERM that the signal was delivered later instead of being lost.
    EXPECT_EXIT(interruptedWork(), testing::KilledBySignal(SIGTERM), "finished");
}

}  // namespace
}  // namespace velkan::test
