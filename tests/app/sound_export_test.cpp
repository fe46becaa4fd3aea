/*
 * Checks how the sounds of a level are listed and saved as wave files, singly or all at once. The
 * fixture loads one small TR5 level whose samples differ in length, so that sizes and contents
 * tell them apart.
 */
#include "app/sound_export.h"

#include "tests/support/rig.h"

namespace velkan::test {
namespace {

struct SoundExport : testing::Test, Rig {
    SoundExport() {
        TestLevel level(Game::kTR5);
        // IDs 400 and 449 share detail 2, so its samples are listed once, under 400.
        level.SoundMap = {{0, 0}, {400, 2}, {449, 2}};
        level.SoundDetails = {DetailOf(0, 1), DetailOf(1, 2), DetailOf(1, 3)};
        level.SampleIndices = {0, 1, 2};
        level.Samples = {Wave("a"), Wave("bb"), Wave("ccc")};
        Load(level);
    }
};

TEST_F(SoundExport, ListsPlayedSamplesUnderTheLowestID) {
    Strings lines;
    for (const ListedSound& sound : ListSounds(work)) lines.push_back(sound.line);
    EXPECT_THAT(lines, ElementsAre("TR5 Sound 0-0 (45 bytes)", "TR5 Sound 400-0 (46 bytes)",
                                   "TR5 Sound 400-1 (47 bytes)"));
}

TEST_F(SoundExport, SaveAllStaysInItsFolderAndSoundZeroKeepsItsFile) {
    // The 100 bytes must give way to the 45 of the wave without leaving a tail.
    out.Write("My.Files/snd 0-0.wav", std::string(100, 'x'));
    // The name is cut at its first dot, so snd.v2.wav gives snd, while the dot in the folder's
    // name does not count.
    SaveAllSounds(work, out / "My.Files/snd.v2.wav", desktop);
    EXPECT_EQ(out.Content(), (Snapshot{{"My.Files/", ""},
                                       {"My.Files/snd 0-0.wav", Text(Wave("a"))},
                                       {"My.Files/snd 0-1.wav", Text(Wave("ccc"))},
                                       {"My.Files/snd 400-0.wav", Text(Wave("bb"))},
                                       {"My.Files/snd 400-1.wav", Text(Wave("ccc"))}}));
}

TEST_F(SoundExport, AWaveThatCannotBeWrittenIsNamed) {
    // Writing a file below this name makes it a folder, so the wave cannot be written there. The
    // whole save then leaves nothing new behind, not even the waves that could have been written.
    out.Write("snd 400-0.wav/in the way", "");
    const Snapshot before = out.Content();
    SaveAllSounds(work, out / "snd", desktop);
    SaveSound(work.Level.Samples[0], out / "missing/a.wav", desktop);
    EXPECT_THAT(desktop.messages,
                ElementsAre(HasSubstr(out / "snd 400-0.wav"), HasSubstr(out / "missing/a.wav")));
    EXPECT_EQ(out.Content(), before);
}

}  // namespace
}  // namespace velkan::test
