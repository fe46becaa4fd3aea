/*
 * Checks that saving an object list flushes what it writes, and that an I/O error during the flush
 * leaves the folder as it was. This program's own fsync counts its calls and can fail one;
 * SaveEmptyList resets the count and arms the error before it saves.
 */
#include "builder/list_files.h"

#include <cerrno>
#include <utility>

#include "tests/support/rig.h"

namespace {

int flushes = 0;
int flushError = 0;

}  // namespace

// Takes the system's place in this program, since no real disk fails on request.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fsync(int /*descriptor*/) {
    ++flushes;
    // The armed error is used up here, so a second flush in the same save succeeds.
    errno = std::exchange(flushError, 0);
    return errno == 0 ? 0 : -1;
}

namespace velkan::test {
namespace {

struct ListFiles : testing::Test, Rig {
    void SaveEmptyList(int errorOfFirstFlush) {
        flushes = 0;
        flushError = errorOfFirstFlush;
        SaveList(empty, home.Path(), desktop);
    }

    const ObjectList empty{kWrittenStaticNames};
};

TEST_F(ListFiles, AreFlushedWhereTheFileSystemCanFlush) {
    for (const int error : {0, EINVAL}) {
        SCOPED_TRACE(error);
        home.Write(kObjectListFile, "earlier");
        SaveEmptyList(error);
        // EINVAL on the first flush does not stop the save: the second flush still follows.
        EXPECT_EQ(flushes, 2);
        EXPECT_TRUE(home.Read(kObjectListFile) == Text(WriteObjectList(empty)));
        EXPECT_THAT(desktop.messages, IsEmpty());
    }
}

TEST_F(ListFiles, AFailedFlushIsReportedAndReplacesNothing) {
    const Snapshot before = home.Content();
    SaveEmptyList(EIO);
    EXPECT_THAT(desktop.messages, ElementsAre(StartsWith("Error writing DATA!")));
    EXPECT_TRUE(home.Content() == before);
}

}  // namespace
}  // namespace velkan::test
