/*
 * Checks what reading a level file yields for each game, and how damaged files are turned down.
 * The tests build a file in memory with TestLevel, shorten or patch some of them, and pass them to
 * ReadTR directly or through the rig's Load. They then look at the fields, at Saveable and at the
 * messages on the scripted desktop. Messages pile up there, so loops take them out after each
 * case. An unknown version throws and is caught by FatalText, while other damage shows kReadError
 * and returns. The last test covers the program's version text.
 */
#include "level/level_reader.h"

#include <functional>

#include "level/version.h"
#include "platform/byte_writer.h"
#include "tests/support/rig.h"

namespace velkan::test {
namespace {

struct LevelReader : testing::Test, Rig {};

TEST_F(LevelReader, EveryGameReadsToItsEnd) {
    for (const Game game : kAllGames) {
        SCOPED_TRACE(GameNumber(game));
        TestLevel level(game);
        // The last palette entry shows that the table was read to its end. The classic games must
        // deliver it, while the others leave it at 0.
        level.Palette8[255] = {1, 2, 3};
        level.Animations[0].AccelLateral = 7;
        level.Animations[0].AnimCommand = 9;

        const TRLevel lvl = ReadTR(Write(level), desktop);
        ASSERT_THAT(desktop.messages, IsEmpty()) << lvl.ReadError;
        EXPECT_EQ(lvl.Version, game);
        EXPECT_EQ(lvl.Palette8[255].B, IsClassic(game) ? 3 : 0);
        // The classic games have no lateral values, so 7 must come out as 0 there. AnimCommand is
        // expected in each game, which shows that the reader stayed in step with the record.
        EXPECT_EQ(lvl.Animations.at(0).AccelLateral, IsClassic(game) ? 0 : 7);
        EXPECT_EQ(lvl.Animations.at(0).AnimCommand, 9);
        EXPECT_EQ(lvl.TextInfos.at(1).X, 64);
        EXPECT_EQ(lvl.SoundMap[5], 0);
        EXPECT_EQ(lvl.SoundMap[SoundMapSize(game) - 1], -1);
        // Entry 449 is the last of TR5's map. The maps of the other games end earlier, and what
        // lies behind them must stay 0 rather than -1.
        EXPECT_EQ(lvl.SoundMap[449], game == Game::kTR5 ? -1 : 0);
        // Games with a sound archive keep their waves outside the level, so the reader must return
        // no samples for them.
        ASSERT_EQ(lvl.Samples.size(), UsesSoundArchive(game) ? 0U : 1U);
        for (const Sample& sample : lvl.Samples) EXPECT_EQ(sample.Data, Wave("first"));
    }
}

TEST_F(LevelReader, TheFirstWordAndTheNameTellTheGame) {
    const struct {
        uint32_t word;
        const char* name;
        Game game;
    } kCases[] = {
        {0x20, "a.TuB", Game::kTR1Gold},         {0x20, "tub", Game::kTR1},
        {0xFF080038, "a.tub", Game::kTR3},       {0xFFFFFFF0, "a.trc", Game::kTR4},
        {0x03452548, "a", Game::kTR4},           {0x00345254, "a.TRC", Game::kTR5},
        {0x00345254, "xdel.TRC", Game::kTR5Del},
    };
    for (const auto& c : kCases) {
        // Each file is just these four bytes, in the machine's own order. The read cannot get past
        // the version, which is why Version alone is compared. The rows show that the extension
        // counts in any letter case, and that "tub" without a dot is no extension and stays kTR1.
        const auto file = std::bit_cast<std::array<uint8_t, 4>>(c.word);
        EXPECT_EQ(ReadTR(in.Write(c.name, file), desktop).Version, c.game) << c.name;
    }
    // A name that consists of just "del" before the extension does not make the level a kTR5Del,
    // though "xdel.TRC" above does.
    EXPECT_EQ(ReadTR(in.Write("del.trc", TestLevel(Game::kTR5).File()), desktop).Version,
              Game::kTR5);
}

TEST_F(LevelReader, AnUnknownVersionEndsTheProgram) {
    // The word is read with the lowest byte first and printed without leading zeros: 1F 0A 0B 0C
    // becomes 0x0C0B0A1F and is shown as C0B0A1F. An empty file counts as 0 instead of giving a
    // read error.
    for (const auto& [file, word] :
         {std::pair("", "0"), {"\x1F\x0A\x0B\x0C", "C0B0A1F"}, {"\xAB\xCD\xEF\xF1", "F1EFCDAB"}}) {
        const std::string path = in.Write("a.phd", file);
        EXPECT_EQ(FatalText([&] { ReadTR(path, desktop); }),
                  "Unknown level version - 0x" + std::string(word) +
                      "\nIf this is a TR level, please mail the version code to me.");
    }
}

TEST_F(LevelReader, AMissingFileIsAReadErrorAndIsNotCreated) {
    ReadTR(in / "missing.phd", desktop);
    EXPECT_THAT(desktop.messages, ElementsAre(kReadError));
    EXPECT_EQ(desktop.lastCaption, "Velkan error");
    EXPECT_THAT(in.Content(), IsEmpty());
}

TEST_F(LevelReader, AFileThatEndsEarlyIsAReadError) {
    for (const Game game : kAllGames) {
        const TestLevel level(game);
        const Bytes file = level.File();
        // The steps grow with the cut: 1 to 8 one by one, then 10, 12, 14, 16, 19 and so on. The
        // end of the file is tried densely, and the long stretch of pixels costs few loads.
        for (size_t cut = 1; cut < file.size(); cut += 1 + cut / 8) {
            SCOPED_TRACE(GameNumber(game) + " less " + std::to_string(cut));
            // TR5 does not promise its wave files, so one that is not even begun is no error.
            if (game == Game::kTR5 && cut > 45 && cut <= 61) continue;
            const TRLevel& lvl = Load(level.FileName(), std::span(file).first(file.size() - cut));
            EXPECT_THAT(desktop.TakeMessages(), ElementsAre(kReadError));
            // A TR5 level may stay Saveable after the error, so nothing is asked of it here; the
            // other games must refuse.
            EXPECT_TRUE(game == Game::kTR5 || !lvl.Saveable);
        }
    }
}

TEST_F(LevelReader, WhichTablesMayBeEmptyDependsOnTheGame) {
    const struct {
        const char* table;
        std::function<void(TestLevel&)> clear;
        // The digits of the games whose read fails, in ascending order: "45" means that TR4 and
        // TR5 refuse the empty table and TR1 to TR3 accept it. An empty text means that none
        // refuses.
        std::string refusedBy;
    } kCases[] = {
        {"meshes", [](TestLevel& l) { l.Meshes.clear(); }, "45"},
        {"animations", [](TestLevel& l) { l.Animations.clear(); }, "12345"},
        {"dispatches", [](TestLevel& l) { l.AnimDispatches.clear(); }, "45"},
        {"frames", [](TestLevel& l) { l.Frames.clear(); }, "12345"},
        {"moveables", [](TestLevel& l) { l.Moveables.clear(); }, "12345"},
        {"static meshes", [](TestLevel& l) { l.StaticMeshes.clear(); }, ""},
        {"object textures", [](TestLevel& l) { l.Textures.clear(); }, "12345"},
        {"sound details", [](TestLevel& l) { l.SoundDetails.clear(); }, "4"},
        {"samples", [](TestLevel& l) { l.Samples.clear(); }, "4"},
        {"pages", [](TestLevel& l) { l.SetPages(0); }, "12345"},
    };
    for (const auto& c : kCases) {
        std::string refusedBy;
        for (const Game game : {Game::kTR1, Game::kTR2, Game::kTR3, Game::kTR4, Game::kTR5}) {
            TestLevel level(game);
            c.clear(level);
            if (!Load(level).ReadError.empty()) refusedBy += GameNumber(game);
        }
        EXPECT_EQ(refusedBy, c.refusedBy) << c.table;
    }
}

TEST_F(LevelReader, SamplesAfterTheLastWaveFileStayEmpty) {
    for (const Game game : {Game::kTR1, Game::kTR5}) {
        TestLevel level(game);
        level.SampleIndices = {0, 0, 0, 0};
        // The third entry is no wave, as its letters are small, and reading stops there. The
        // fourth is a proper wave but must stay empty as well, because the reader does not search
        // on behind the gap. The list still has four entries, one for each index.
        level.Samples = {Wave("a"), Wave("bb"), {'r', 'i', 'f', 'f'}, Wave("lost")};
        const TRLevel& lvl = Load(level);
        ASSERT_EQ(lvl.Samples.size(), 4U);
        EXPECT_EQ(lvl.Samples[1].Data, Wave("bb"));
        EXPECT_EQ(lvl.Samples[2].Size() + lvl.Samples[3].Size(), 0);
        EXPECT_THAT(desktop.messages, IsEmpty());
    }
}

TEST_F(LevelReader, ATR5SampleStartThatOverflowsIsAReadErrorButTheLevelCanBeSaved) {
    TestLevel level(Game::kTR5);
    level.Samples.clear();
    Bytes file = level.File();
    // The size stands twice before the level data, and the number of samples behind it.
    const size_t sizeAt = file.size() - level.LevelData().size() - 12;
    // The largest size for which sizeAt + 4 + size + 16 still fits a signed 32-bit number. With
    // sizeAt at 1000 that is 2147483647 - 1004 - 16 = 2147482627; one more overflows. The level
    // stays Saveable in each case, and the message alone tells them apart.
    const auto largest = static_cast<int32_t>(0x7FFFFFFF - (sizeAt + 4) - 16);
    for (const int32_t size : {largest, largest + 1, 0x7FFFFF00, -0x7FFFFF00}) {
        Patch(file, sizeAt, size);
        EXPECT_TRUE(Load("a.trc", file).Saveable) << size;
        EXPECT_EQ(desktop.TakeMessages(), size == largest ? Strings{} : Strings{kReadError})
            << size;
    }
}

TEST_F(LevelReader, TR5StaticIDsFrom50MoveUpByTen) {
    TestLevel level(Game::kTR5);
    level.StaticMeshes = {StaticOf(49), StaticOf(50)};
    EXPECT_THAT(Load(level).StaticMeshes, ElementsAre(testing::Field(&StaticMesh::ID, 49),
                                                      testing::Field(&StaticMesh::ID, 60)));
    // Adding ten to the largest ID would overflow, so the reader must report it instead of
    // wrapping to a negative one.
    level.StaticMeshes = {StaticOf(0x7FFFFFFF)};
    Load(level);
    EXPECT_THAT(desktop.messages, ElementsAre(kReadError));
}

TEST_F(LevelReader, AChunkMustBeSoundAndFillItsDestination) {
    constexpr size_t kSize = 10;  // The offset of the first chunk.
    constexpr uint32_t kPage = 4 * kPagePixels;
    // Steps over the stated size, then over the counted packed bytes, and flips one bit in the
    // last of them. The packed data in front stays intact, so nothing but the checksum can give
    // the damage away.
    const auto spoilChecksum = [](Bytes& file) {
        ByteReader chunk(file);
        chunk.Seek(kSize + 4);
        chunk.SkipCounted(1);
        file[chunk.Position() - 1] ^= 1;
    };
    const struct {
        const char* what;
        uint32_t statedSize;
        bool spoiled, good;
    } kCases[] = {
        {"holds more", kPage, false, true},
        {"an odd size", kPage + 700, false, true},
        {"ends early", 2 * kPage + 1024, false, false},
        {"damaged", 2 * kPage, true, false},
        {"damaged behind the part that is wanted", kPage, true, false},
        {"out of reach", 0x7FFF0000, false, false},
    };
    for (const auto& c : kCases) {
        TestLevel level(Game::kTR4);
        level.SetPages(2);
        Bytes file = level.File();
        Patch(file, kSize, c.statedSize);
        if (c.spoiled) spoilChecksum(file);
        EXPECT_EQ(Load("a.tr4", file).Saveable, c.good) << c.what;
        EXPECT_EQ(desktop.TakeMessages(), c.good ? Strings{} : Strings{kReadError}) << c.what;
    }
}

// The third number decides the wording: 100 is still a revision, while 101 is shown as Beta 1.
// Without arguments the text ends after the second number.
TEST(VersionText, NamesRevisionsAndBetas) {
    EXPECT_EQ(MakeVersionText(), "Velkan 1.7");
    EXPECT_EQ(MakeVersionText({1, 7, 100}), "Velkan 1.7 Revision 100");
    EXPECT_EQ(MakeVersionText({2, 10, 101}), "Velkan 2.10 Beta 1");
}

}  // namespace
}  // namespace velkan::test
