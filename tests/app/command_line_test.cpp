/*
 * Checks which command lines count as batch commands and how they split into a level path and a
 * WAS path.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace velkan {
namespace {

TEST(CommandLine, SplitsAtTheFirstExportThatIsAWordOfItsOwn) {
    // The third case passes over /export/my and /exports because they are longer words. In the
    // last, one blank on each side of /export is dropped and further blanks and quotes stay.
    const struct {
        const char *line, *level, *was;
    } kCases[] = {
        {"/MakeWAS a /export b", "a", "b"},
        {"/makewas /home/a/exports/x.phd /export /export/b.was", "/home/a/exports/x.phd",
         "/export/b.was"},
        {"/makewas /export/my /exports/x /export a /export b", "/export/my /exports/x",
         "a /export b"},
        {R"(/makewas "a b"  /export c )", R"("a b" )", "c "},
    };
    for (const auto& c : kCases) {
        EXPECT_TRUE(IsBatchCommand(c.line));
        const BatchRequest request = ParseBatchCommand(c.line).value_or(BatchRequest{});
        EXPECT_EQ(request.levelPath, c.level);
        EXPECT_EQ(request.wasPath, c.was);
    }
}

TEST(CommandLine, SomeLinesDescribeNoConversion) {
    // The switch /export must be in lower case, and neither path may be empty.
    for (const char* line : {"/makewas", "/makewas a /EXPORT b", "/makewas /export b",
                             "/makewas  /export b", "/makewas a /export", "/makewas a /export "}) {
        EXPECT_FALSE(ParseBatchCommand(line)) << line;
    }
    EXPECT_FALSE(IsBatchCommand("a.phd /makewas"));
}

}  // namespace
}  // namespace velkan
