/*
 * Drives whole saves, from a loaded level to the files of a set: wad, was, sam, sfx, swd, an
 * information text and a folder of waves. The rig stands in for window and desktop, so the tests
 * can answer the question for a sound archive and read back progress, statuses and messages.
 * Failures lists the ways to spoil a save, and FailedSave runs each of them over an earlier set to
 * see that nothing in the folder changes.
 */
#include "convert/object_set.h"

#include <functional>

#include "tests/support/rig.h"
#include "tests/support/wad_view.h"

namespace velkan::test {
namespace {

struct ObjectSet : testing::Test, Rig {
    std::string Archive(const Strings& sounds) {
        std::string file;
        // An archive is waves laid end to end, so the number of a sample is its place in the list.
        for (const std::string& sound : sounds) file += Text(Wave(sound));
        return in.Write("main.sfx", file);
    }
};

TEST_F(ObjectSet, ProgressAndStatusComeInOrder) {
    std::vector<double> progress = {0, 2, 10, 12, 15, 20, 25, 30};
    // The last column gives 30 + 255 / 10.2 = 55, and the next step reports 55 once more. The
    // vectors are compared exactly, so a different step or divisor in the conversion fails here.
    for (int column = 0; column < 256; ++column) progress.push_back(30 + column / 10.2);
    progress.insert(progress.end(),
                    {55, 57, 60, 62, 65, 67, 70, 72, 75, 77, 80, 85, 90, 95, 100, 0});
    for (const Game game : {Game::kTR1, Game::kTR4}) {
        Load(TestLevel(game));
        ASSERT_TRUE(Save());
        // Taking the records out leaves them empty for the next game.
        EXPECT_EQ(std::exchange(window.progress, {}), progress);
        EXPECT_EQ(std::exchange(window.statuses, {}),
                  (Strings{"Converting meshes", "Converting frames", "Fixing AnimDispatches",
                           "Writing WAD", "Converting textures", "Writing WAD", "Writing SAM",
                           "Writing SFX", "Writing SWD", "Writing WAS", "Ready."}));
    }
}

TEST_F(ObjectSet, OnlyAWasPathIsAcceptedAndNamesAllFiles) {
    Load(TestLevel(Game::kTR1Gold));
    // The extension must be the very end of the name; even a space behind it is refused.
    for (const char* name : {"Cave", "Cave.was.bak", "Cave.was "}) {
        EXPECT_FALSE(Save(name));
        EXPECT_THAT(desktop.TakeMessages(), ElementsAre("You must save it as a was file"));
    }
    out.Write("Cave.WAS", "earlier");
    // Case does not matter in the extension. The was file keeps the spelling it was given, and the
    // other files are named after the part before it.
    EXPECT_TRUE(Save("Cave.WAS"));
    EXPECT_THAT(out.Read("Cave.WAS"), StartsWith("LARA:"));
    EXPECT_EQ(Names(out.Content()),
              (Strings{"Cave Info.txt", "Cave-Sounds/", "Cave-Sounds/TR1 Sound 369-0.wav",
                       "Cave.WAS", "Cave.sam", "Cave.sfx", "Cave.swd", "Cave.wad"}));
}

TEST_F(ObjectSet, ASecondSaveWritesTheSameFilesAndKeepsNoTail) {
    for (const Game game : kAllGames) {
        TestLevel level(game);
        level.Moveables[0].ID = 8;  // Not the ID that a TR5 set gives it.
        Load(level);
        ASSERT_TRUE(Save());
        const Snapshot first = out.Content();
        for (const auto& [name, content] : first) {
            // Names with a slash are the wave folder and its contents, which get no tail.
            if (name.find('/') == std::string::npos) {
                out.Write(name, content + "tail");
            }
        }
        // The level is not loaded again, so anything the first save changed in it for good would
        // show up as a difference.
        ASSERT_TRUE(Save());
        EXPECT_TRUE(out.Content() == first) << GameNumber(game);
    }
}

TEST_F(ObjectSet, WasLinesNameTheSlotAndTheSource) {
    TestLevel level(Game::kTR1);
    level.Moveables.push_back(MoveableOf(19, 1, kNoAnimation));
    level.StaticMeshes = {StaticOf(2), StaticOf(89)};
    Load("grüße 日.phd", level.File());
    ASSERT_TRUE(Save());
    // The name is put in upper case in a one-byte code page: ü becomes DC, ß stays DF, and 日 has
    // no byte there and becomes a question mark. The literal is split because a hexadecimal escape
    // would take the E as one more digit.
    const std::string source =
        ":Z:\\TOMB1\\GR\xDC\xDF"
        "E ?.PHD\\";
    // The name in front is that of the slot in the set, the one at the end that of the object in
    // its own game: object 19 is LARA_SPEECH_HEAD3 in the one and RAPTOR in the other. Static mesh
    // 89 has no name on either side.
    EXPECT_THAT(Lines(out.Read("set.was")),
                ElementsAre("LARA" + source + "LARA", "LARA_SPEECH_HEAD3" + source + "RAPTOR",
                            "PLANT2" + source + "PLANT2", source));
}

TEST_F(ObjectSet, TR5ObjectsFillTheFirstSlotsAndSixtyStaticMeshesAreKept) {
    TestLevel level(Game::kTR5);
    level.Moveables = {MoveableOf(8, 1, 0), MoveableOf(501, 1, kNoAnimation)};
    level.StaticMeshes.assign(75, StaticOf(3));
    Load(level);
    home.Write("velkan.sam", "a template\r\n");
    ASSERT_TRUE(Save());

    const WadView wad(out.Read("set.wad"));
    // Word 9 is the ID of the second object, which is now its position, 1, instead of 501.
    EXPECT_EQ(wad.Table<int16_t>("moveables").at(9), 1);
    ASSERT_EQ(wad.Table<StaticMesh>("static meshes").size(), 60U);
    // The static meshes are numbered by position too, although all 75 came with ID 3.
    EXPECT_EQ(wad.Table<StaticMesh>("static meshes")[59].ID, 59);
    const Strings lines = Lines(out.Read("set.was"));
    // Two objects and sixty static meshes.
    ASSERT_EQ(lines.size(), 62U);
    EXPECT_EQ(lines[0], R"(LARA:Z:\TOMB5\LEVEL.TRC\LARA_SKIN)");
    EXPECT_EQ(lines[1], R"(PISTOLS_ANIM:Z:\TOMB5\LEVEL.TRC\)") << "an ID without a name";
    EXPECT_EQ(lines[2], R"(PLANT0:Z:\TOMB5\LEVEL.TRC\PLANT0)");
    // For TR5 these three files are copies of the templates in the home folder, including the one
    // changed above.
    for (const std::string extension : {"sam", "sfx", "swd"}) {
        EXPECT_EQ(out.Read("set." + extension), home.Read("velkan." + extension));
    }
    EXPECT_EQ(out.Content().size(), 6U) << "no waves";
}

TEST_F(ObjectSet, WavesComeFromTheChosenArchiveAndSoundZeroKeepsItsOwn) {
    TestLevel level(Game::kTR3);
    // Details 0, 2 and 4 have no sound of their own in the map and are named as sound 0. Detail 3
    // is mapped twice and takes the later sound, 40. Detail 4 states 32 samples and yields no line
    // in the sam file.
    level.SoundMap = {{0, 1}, {12, 3}, {40, 3}};
    level.SoundDetails = {DetailOf(0, 1), DetailOf(1, 1), DetailOf(2, 2), DetailOf(0, 1),
                          DetailOf(0, 32)};
    level.SampleIndices = {3, 2, 1, 0};
    Load(level);
    // This archive is loaded before the save, yet the waves must come from the one chosen as the
    // answer below.
    work.LoadSoundArchive(Archive({"of another game"}), desktop);
    desktop.answers = {Archive({"a", "bb", "ccc", "dddd"})};
    ASSERT_TRUE(Save());

    EXPECT_THAT(Lines(out.Read("set.sam")),
                ElementsAre("TR3 Sound 0-0.wav", "TR3 Sound 0-0.wav", "TR3 Sound 0-0.wav",
                            "TR3 Sound 0-1.wav", "TR3 Sound 40-0.wav"));
    // Three details claim this name, and the one that the map really gives to sound 0 wins: detail
    // 1 uses sample 1, whose index is 2, the third wave. In the next file, sample 3 has index 0,
    // which is the first wave.
    EXPECT_EQ(out.Read("set-Sounds/TR3 Sound 0-0.wav"), Text(Wave("ccc")));
    EXPECT_EQ(out.Read("set-Sounds/TR3 Sound 0-1.wav"), Text(Wave("a")));
    EXPECT_EQ(out.Read("set-Sounds/TR3 Sound 40-0.wav"), Text(Wave("dddd")));
    EXPECT_EQ(desktop.questions.at(0).Filter, "TR2&3 Sound Data (main.sfx)|main.sfx");
    EXPECT_EQ(window.FMLoad.Filter, kOpenFilter);

    // No answer is left, which counts as cancelling. The save still succeeds, with the same sam
    // file but without waves.
    ASSERT_TRUE(Save("cancelled.was"));
    EXPECT_EQ(out.Read("cancelled.sam"), out.Read("set.sam"));
    EXPECT_FALSE(out.Content().contains("cancelled-Sounds/"));
}

TEST_F(ObjectSet, ADamagedArchiveIsReportedAndServesAsFarAsItGoes) {
    Load(TestLevel(Game::kTR2));
    // The second wave breaks off after 46 bytes. The first is whole and is the one this level
    // needs, so the damage is reported without failing the save.
    desktop.answers = {in.Write("main.sfx", Text(Wave("whole")) + Text(Wave("cut")).substr(0, 46))};
    EXPECT_TRUE(Save());
    EXPECT_THAT(desktop.messages,
                ElementsAre(StartsWith("ReadMainSFX -> Error reading " + in / "main.sfx")));
    EXPECT_EQ(out.Read("set-Sounds/TR2 Sound 5-0.wav"), Text(Wave("whole")));
}

TEST_F(ObjectSet, ATR4LevelCanBeSavedOnceItsObjectTexturesAreRead) {
    const TestLevel level(Game::kTR4);
    Bytes data = level.LevelData();
    // The missing last byte makes Load report an error, but what the set needs has been read by
    // then. Both messages at the end come from loading; the saves add none.
    data.pop_back();
    Load("a.tr4", level.FileAround(data));
    EXPECT_TRUE(Save());

    Bytes tr5 = TestLevel(Game::kTR5).File();
    tr5.pop_back();
    Load("del.trc", tr5);
    EXPECT_TRUE(Save());
    EXPECT_THAT(out.Read("set.was"), HasSubstr(R"(\TOMB5\)"));
    EXPECT_THAT(desktop.messages, ElementsAre(kReadError, kReadError));
}

TEST_F(ObjectSet, TheWarningsOfASaveShareABoxBeforeItsError) {
    TestLevel level(Game::kTR1);
    level.Moveables = {MoveableOf(0, 2, 0), MoveableOf(19, 2, 1)};
    level.Animations.push_back(level.Animations[0]);
    Load(level);
    EXPECT_TRUE(Save());
    const std::string box =
        "Error converting animations from the LARA\n"
        "Error converting animations from the RAPTOR";
    EXPECT_THAT(desktop.TakeMessages(), ElementsAre(box));

    // 90 is one more than the highest static mesh ID accepted. The second save gathers its
    // warnings afresh and shows them in their own box before the error.
    work.Level.StaticMeshes[0].ID = 90;
    EXPECT_FALSE(Save());
    EXPECT_THAT(desktop.messages, ElementsAre(box, StartsWith("Error saving WAD!")));
}

// Each case spoils something after a good set has been saved.
struct Failure {
    const char* name;
    Game game;
    // Runs once the level is loaded. It may change that level, the files or the answers of the
    // desktop, or load another level in its place.
    std::function<void(Rig&, TRLevel&)> spoil;
    std::string message;  // A regular expression.
    // If true, Save must end the program, and message is compared as plain text instead of as a
    // pattern.
    bool endsProgram = false;
};

struct FailedSave : testing::TestWithParam<Failure>, Rig {};

TEST_P(FailedSave, SaysWhyAndLeavesTheEarlierSet) {
    // set.swd is left out because FolderInTheWay needs that name for a folder.
    for (const char* name : {"set.wad", "set.was", "set.sam", "set.sfx", "set Info.txt"}) {
        out.Write(name, "earlier");
    }
    GetParam().spoil(*this, Load(TestLevel(GetParam().game)));
    // Taken after the spoiling, since some cases put files of their own into this folder.
    const Snapshot before = out.Content();
    // Drops what loading may have reported, as it does for a level that was cut short, so that
    // what remains comes from Save.
    desktop.messages.clear();

    if (GetParam().endsProgram) {
        EXPECT_EQ(FatalText([&] { Save(); }), GetParam().message);
    } else {
        EXPECT_FALSE(Save());
        EXPECT_THAT(desktop.messages, ElementsAre(testing::MatchesRegex(GetParam().message)));
        // A failed save must also reset the progress bar and the status.
        EXPECT_EQ(window.progress.back(), 0);
        EXPECT_EQ(window.statuses.back(), "Ready.");
    }
    EXPECT_EQ(out.Content(), before);
}

// Replaces the loaded level. The cases below rely on texture 0 being for rectangles, texture 1 for
// triangles, and there being no texture 2.
void LoadWithMesh(Rig& rig, const std::vector<int>& rectangles, uint16_t triangle) {
    TestLevel level(Game::kTR2);
    level.Meshes = {MeshWith(rectangles)};
    level.Meshes[0].TexturedTriangles = {{{0, 1, 2}, triangle, 0}};
    rig.Load(level);
}

// The same word everywhere is a mesh of 257 of everything, wherever it is taken to start.
void OverlapMeshes(Rig& /*rig*/, TRLevel& lvl) {
    lvl.MeshData.assign(20000, 1);
    // The faces of these meshes name texture 257, so 258 entries are needed for it to exist.
    // Otherwise the save would stop at an unknown texture before the overlap counts.
    lvl.TexMap.assign(258, 0);
    // 4999 further meshes, each starting one step behind the last, share the same small block of
    // data.
    for (int32_t offset = 1; offset < 5000; ++offset) lvl.MeshPointers.push_back(offset);
}

void OverlapAnimations(Rig& /*rig*/, TRLevel& lvl) {
    lvl.Frames.assign(10000, 0x4000);
    // With a frame size of 1, a frame starts at each of the 10000 words, and each frame reaches
    // for 10000 rotations. That would be up to 100 million steps over a short list.
    lvl.Animations = {AnimationAt(0, 1)};
    lvl.Moveables[0].NumMeshes = 10000;
}

void OverlapStateChanges(Rig& /*rig*/, TRLevel& lvl) {
    lvl.AnimDispatches.resize(2000);
    // Each of the 2000 state changes names the same 2000 dispatches, which makes 4 million visits.
    lvl.StateChanges.assign(2000, {0, 2000, 0});
    lvl.Animations[0].NumStateChanges = 2000;
}

std::vector<Failure> Failures() {
    // The patterns leave the folder part of a path open, as it differs between runs. Entries that
    // end in true stop the program and show their text without this heading.
    const std::string error = "Error saving WAD!\n";
    return {
        {"FolderInTheWay", Game::kTR1, [](Rig& r, TRLevel&) { r.out.Write("set.swd/x", ""); },
         error + "/.*/set.swd: Not a regular file"},
        {"FileInTheWayOfTheWaves", Game::kTR1,
         [](Rig& r, TRLevel&) { r.out.Write("set-Sounds", ""); },
         error + "/.*/TR1 Sound 369-0.wav: Not a directory"},
        {"MissingTemplate", Game::kTR4,
         [](Rig& r, TRLevel&) { std::filesystem::remove(r.home / "velkan.sfx"); },
         error + "/.*/velkan.sfx: No such file or directory"},
        {"MissingArchive", Game::kTR2,
         [](Rig& r, TRLevel&) { r.desktop.answers = {r.out / "main.sfx"}; },
         error + "/.*/main.sfx: No such file or directory"},
        {"ArchiveLacksASample", Game::kTR2,
         [](Rig& r, TRLevel&) { r.desktop.answers = {r.in.Write("main.sfx", "")}; },
         error + "/.*/main.sfx: lacks sample 0, .*"},
        {"ArchiveIsTheSetsOwnSFX", Game::kTR2,
         [](Rig& r, TRLevel&) { r.desktop.answers = {r.out.Write("set.sfx", Wave("a"))}; },
         error + "/.*/set.sfx: .*would replace this archive"},
        {"PartlyRead", Game::kTR3,
         [](Rig& r, TRLevel&) {
             // A TR3 level that lacks its last byte cannot be saved, unlike the TR4 and TR5 levels
             // cut in the same way above.
             Bytes file = TestLevel(Game::kTR3).File();
             file.pop_back();
             r.Load("cut.tr2", file);
         },
         error + "cut.tr2: the level was not read completely .*"},
        {"UnknownRectangleTexture", Game::kTR2, [](Rig& r, TRLevel&) { LoadWithMesh(r, {2}, 1); },
         "Unknown texture found in rectangle!"},
        {"UnknownTriangleTexture", Game::kTR2,
         [](Rig& r, TRLevel&) { LoadWithMesh(r, {0}, 0x8001); },
         "Unknown texture found in triangle!"},
        {"TriangleTextureOnRectangle", Game::kTR2,
         [](Rig& r, TRLevel&) { LoadWithMesh(r, {1}, 1); }, "Triangle texture used on rectangle!",
         true},
        {"RectangleTextureOnTriangle", Game::kTR2,
         [](Rig& r, TRLevel&) { LoadWithMesh(r, {0}, 0); }, "Rectangle texture used on triangle!",
         true},
        {"SampleLeavesItsPage", Game::kTR2, [](Rig&, TRLevel& l) { l.TextInfos[1].Y = 193; },
         "Wrong TextInfo found - TextInfo 1 -> Y invalid", true},
        {"MeshOutside", Game::kTR5, [](Rig&, TRLevel& l) { l.MeshData.pop_back(); },
         error + "level.trc: the mesh at offset 0 .*"},
        {"PageOutside", Game::kTR2, [](Rig&, TRLevel& l) { l.TextInfos[0].Tile = 1; },
         error + "level.tr2: texture page 1 does not exist"},
        {"NegativePage", Game::kTR1, [](Rig&, TRLevel& l) { l.TextInfos[0].Tile = -2; },
         error + "level.phd: texture page -2 does not exist"},
        {"DispatchOutside", Game::kTR4,
         [](Rig&, TRLevel& l) { l.StateChanges[0].AnimDispatch = 1; },
         error + "level.tr4: dispatch 1 does not exist"},
        {"SampleOutside", Game::kTR1, [](Rig&, TRLevel& l) { l.SoundDetails[0] = DetailOf(0, 2); },
         error + "level.phd: sample 1 does not exist"},
        {"ObjectIDOutside", Game::kTR4, [](Rig&, TRLevel& l) { l.Moveables[0].ID = 501; },
         error + "level.tr4: object ID 501 .*"},
        {"MeshesOverlap", Game::kTR2, OverlapMeshes, error + "level.tr2: its meshes overlap"},
        {"AnimationsOverlap", Game::kTR2, OverlapAnimations,
         error + "level.tr2: its animations overlap"},
        {"StateChangesOverlap", Game::kTR4, OverlapStateChanges,
         error + "level.tr4: its state changes overlap"},
    };
}

// GoogleTest finds this function by its argument type and uses it to show a parameter by name
// instead of as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

INSTANTIATE_TEST_SUITE_P(ObjectSet, FailedSave, testing::ValuesIn(Failures()));

}  // namespace
}  // namespace velkan::test
