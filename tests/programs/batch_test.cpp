/*
 * Runs the copied programs as child processes and judges them by exit status, by both output
 * streams and by the files they leave. The fixture joins googletest with the rig, so a test starts
 * with new folders. It writes a level to the input folder, MakeWas builds the command and Execute
 * runs it in the output folder, which is where a relative set name ends up.
 */
#include "tests/programs/installed.h"

namespace velkan::test {
namespace {

struct Batch : testing::Test, Installed {};

TEST_F(Batch, ConvertsLogsAndStoresTheDefaultSettings) {
    // Old text longer than the new log: the exact comparison below fails if the program appends to
    // it or leaves its tail.
    home.Write("Velkan.log", std::string(5000, 'x'));
    const std::string level = in.Write("exports/my é.tr2", TestLevel(Game::kTR3).File());
    const std::string archive = in.Write("MAIN.SFX", Wave("a"));
    // The archive's path goes in on standard input, as the answer to the request for main.sfx on
    // standard error.
    const Outcome run = Execute(MakeWas(level, "日 本.was"), archive + '\n');
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "WAS Saved!\n");
    EXPECT_THAT(run.err, HasSubstr("main.sfx"));
    EXPECT_EQ(out.Read("日 本-Sounds/TR3 Sound 5-0.wav"), Text(Wave("a")));

    Strings log = Lines(home.Read("Velkan.log"));
    // The time stamp changes from run to run, so its form is checked, with thirteen spaces before
    // the digits, and the line is taken out before the exact comparison.
    EXPECT_THAT(log.at(1), testing::MatchesRegex("File created on {13}[0-9].*"));
    log.erase(log.begin() + 1);
    // The log is in the ANSI code page: é is the single byte E9, and the two characters of the
    // set's name that the page lacks become question marks. The sound folder above keeps the full
    // name.
    const std::string logged = in / "exports/my \xE9.tr2";
    EXPECT_EQ(log,
              (Strings{"Velkan v1.6",
                       "---------------------------",
                       "Velkan started with command line '/makewas " + logged + " /export ? ?.was'",
                       "Reading settings",
                       "Loading TR4Objects.dat",
                       "Loading level",
                       "-LevelFile:" + logged,
                       "-LevelVersion:3",
                       "-Converting textures",
                       "Saving WAS",
                       "Writing WAD file ? ?.was",
                       "Converting Meshes",
                       "2 TextInfos found",
                       "Building palette",
                       "Converting frames",
                       "Converting texture tiles",
                       "Writing SAM file",
                       "Writing SFX file",
                       "Writing SWD file",
                       "Writing WAS file"}));
    // The settings folder is the program folder here, so the store appears below it.
    EXPECT_THAT(home.Read("velkan/registry.txt"), HasSubstr("Tomb5Folder"));
}

TEST_F(Batch, AFailureIsNeverReportedAsSuccess) {
    const std::string level = Write(TestLevel(Game::kTR1));
    const struct {
        Strings command;
        std::string message;
    } kCases[] = {
        {{home / "Velkan", "/makewas", level}, "/makewas <level file> /export <WAS file>"},
        {MakeWas(level, "set.wad"), "You must save it as a was file"},
        {MakeWas(level, "missing/set.was"), "Error saving WAD!\nmissing/set.wad: No such file"},
        {MakeWas("missing.phd"), kReadError},
        {MakeWas(in.Write("empty.phd", "")), "Unknown level version - 0x0\n"},
        {{home / "Velkan"}, "Velkan cannot open a window"},
        {{home / "Kalvor"}, "Kalvor cannot open a window"},
        {{"env", "DISPLAY=/no/such/display", home / "Velkan"}, "Velkan cannot open a window"},
    };
    for (const auto& c : kCases) {
        const Outcome run = Execute(c.command);
        // A crash gives -1, so the status has to be above 0 and not merely different from 0.
        EXPECT_GT(run.status, 0) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
    EXPECT_THAT(out.Content(), IsEmpty());
}

TEST_F(Batch, ASetSavedAfterAReadErrorStillFailsTheRun) {
    Bytes file = TestLevel(Game::kTR5).File();
    // The sound samples come last in a TR5 file, so the missing byte belongs to a sample and the
    // rest of the level can still be converted.
    file.pop_back();
    const Outcome run = Execute(MakeWas(in.Write("a.trc", file)));
    EXPECT_EQ(run.out, "WAS Saved!\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(Batch, EachWarningIsALineOfStandardError) {
    TestLevel level(Game::kTR1);
    level.Textures.insert(level.Textures.end(), 2, Quad(0, 64));
    // The level starts with two textures, so the added ones have the indices 2 and 3. Their top
    // right corner moves to x 0, left of their left edge at 64.
    level.Textures[2].Vertices[1].Xpixel = level.Textures[3].Vertices[1].Xpixel = 0;
    const Outcome run = Execute(MakeWas(Write(level)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "ConvertTextInfo -> Error reading texture 2\n"
              "ConvertTextInfo -> Error reading texture 3\n");
}

TEST_F(Batch, GoesOnWithoutALog) {
    // A folder under the log's name keeps the program from opening the log for writing.
    std::filesystem::create_directory(home / "Velkan.log");
    EXPECT_EQ(Execute(MakeWas(Write(TestLevel(Game::kTR4)))).status, 0);
}

TEST_F(Batch, AWriteThatFailsMidwayOrAKillLeavesTheEarlierSet) {
    ASSERT_EQ(Execute(MakeWas(Write(TestLevel(Game::kTR1)))).status, 0);
    const Snapshot before = out.Content();
    const Strings convert = MakeWas(Write(TestLevel(Game::kTR2)));

    // The limit holds for the size of a written file. The second "sh" becomes $0 and the command
    // becomes "$@"; exec replaces the shell, so the status is the program's own.
    Strings limited = {"sh", "-c", R"(ulimit -f 100; exec "$@")", "sh"};
    limited.insert(limited.end(), convert.begin(), convert.end());
    const Outcome run = Execute(limited);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("Error saving WAD!\nset.wad: File too large"));
    EXPECT_TRUE(out.Content() == before);

    QProcess waitingForTheArchive;
    waitingForTheArchive.setReadChannel(QProcess::StandardError);
    // Start leaves standard input open, so the program goes on waiting for the archive instead of
    // meeting the end of input.
    Start(waitingForTheArchive, convert);
    ASSERT_TRUE(waitingForTheArchive.waitForReadyRead());
    waitingForTheArchive.kill();
    waitingForTheArchive.waitForFinished();
    EXPECT_TRUE(out.Content() == before);
}

TEST_F(Batch, ARebuildUpdatesAShippedFileOnlyIfTheUserHasNotChangedIt) {
    const auto rebuild = [&](const char* shipped) {
        // CMake needs the definitions before -P, or the script does not see them.
        EXPECT_EQ(Execute({VELKAN_CMAKE, "-DSOURCE=" + in.Write("list", shipped),
                           "-DTARGET=" + out / "list", "-P", VELKAN_INSTALL_SCRIPT})
                      .status,
                  0);
        return out.Read("list");
    };
    EXPECT_EQ(rebuild("first"), "first");
    EXPECT_EQ(rebuild("second"), "second");
    out.Write("list", "edited");
    EXPECT_EQ(rebuild("third"), "edited");
}

}  // namespace
}  // namespace velkan::test
