/*
 * Exercises WriteTGA on levels built in memory: which texture pages reach the picture and in what
 * order, which captions show progress, and what a failure leaves behind. A test loads its level
 * into the rig first, because SaveAtlas writes whatever work holds at that moment.
 */
#include "convert/atlas.h"

#include "tests/support/rig.h"

namespace velkan::test {
namespace {

struct Atlas : testing::Test, Rig {
    bool SaveAtlas(const std::string& name = "a.tga") {
        return WriteTGA(out / name, work, window, desktop);
    }
};

TEST_F(Atlas, HalfOfTheBumpPagesStandAboveTheRoomPages) {
    TestLevel level(Game::kTR4);
    level.SetPages(5);
    level.RoomObjectAndBumpPages = {2, 1, 2};
    // Red is the page, green the row, blue the column.
    for (uint32_t i = 0; i < level.Pixels.size(); ++i) level.Pixels[i] = 0xFF000000 | i;
    Load(level);
    // The earlier file is longer than the new one of 18 + 768 * 768 = 589842 bytes, so a tail left
    // over would show in the size.
    out.Write("a.tga", std::string(1'000'000, 'x'));
    ASSERT_TRUE(SaveAtlas());

    const std::string file = out.Read("a.tga");
    // A row takes 256 * 3 = 768 bytes. The 768 rows are three pages: two room pages and one of the
    // two bump pages.
    ASSERT_EQ(file.size(), 18U + 768 * 768);
    EXPECT_THAT(file.substr(0, 18),
                testing::ElementsAreArray({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 24, 0}));
    // Rows are stored from the bottom up and pixels as blue, green, red. Offset 27 is column 9.
    const auto pixel9 = [&](size_t rowFromBottom) {
        return file.substr(18 + 768 * rowFromBottom + 27, 3);
    };
    // The lowest row is row 255 of page 1, the second room page. Row 512 begins page 3, the first
    // bump page, which follows two room pages and one object page.
    EXPECT_THAT(pixel9(0), ElementsAre(9, '\xFF', 1));
    EXPECT_THAT(pixel9(511), ElementsAre(9, 0, 0));
    EXPECT_THAT(pixel9(512), ElementsAre(9, '\xFF', 3));
    EXPECT_THAT(pixel9(767), ElementsAre(9, 0, 3));

    // Indices 1 to 52 belong to the 512 room rows and 53 to 78 to the 256 bump rows; 512 of 768
    // rows are 66%. The old caption stands at both ends.
    ASSERT_EQ(window.captions.size(), 2U + 52 + 26);
    EXPECT_EQ(window.captions[1], "Saving TGA - 0%");
    EXPECT_EQ(window.captions[53], "Saving TGA - 66%");
    EXPECT_EQ(window.captions.back(), "before");
}

TEST_F(Atlas, ClassicRoomPagesAreThoseThatRoomFacesUse) {
    // Texture 1 lies on page 1 and adds a page to the picture, texture 0 on page 2 does not. TR3
    // drops the top bit, so 0x8001 is texture 1 there, but not in TR2.
    const struct {
        Game game;
        uint16_t texture;
        size_t pages;
    } kCases[] = {
        {Game::kTR1, 1, 2},      {Game::kTR1, 0, 1},      {Game::kTR2, 0x8001, 1},
        {Game::kTR3, 0x8001, 2}, {Game::kTR3, 0x8000, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        TestLevel level(c.game);
        level.SetPages(3);
        level.Textures[0].Page = 2;
        level.Textures[1].Page = 1;
        level.RoomTriangleTexture = static_cast<int16_t>(c.texture);
        Load(level);
        window.captions = {"before"};
        ASSERT_TRUE(SaveAtlas());
        EXPECT_EQ(out.Read("a.tga").size(), 18 + c.pages * kPageBytes24);
        EXPECT_EQ(window.captions.size() == 1, c.game == Game::kTR1)
            << "only TR1 shows no progress";
    }
}

TEST_F(Atlas, AFailureNamesItsCauseAndChangesNothing) {
    // Page counts are checked against the pages that the level holds. 256 pages would be 65536
    // rows, one more than the 16-bit height of a TGA can state.
    const struct {
        std::array<int16_t, 3> pages;
        const char* name;
        std::string cause;
    } kCases[] = {
        {{1, 0, 0}, "missing/a.tga", "missing/a.tga: No such file"},
        {{2, 0, 0}, "a.tga", "level.trc: texture page 1 does not exist"},
        {{1, 0, 2}, "a.tga", "level.trc: texture page 1 does not exist"},
        {{256, 0, 0}, "a.tga", "a height of 65536"},
        {{1, 0, -2}, "a.tga", "negative"},
    };
    out.Write("a.tga", "earlier");
    for (const auto& c : kCases) {
        TestLevel level(Game::kTR5);
        level.RoomObjectAndBumpPages = c.pages;
        Load(level);
        EXPECT_FALSE(SaveAtlas(c.name));
        EXPECT_THAT(desktop.TakeMessages(),
                    ElementsAre(AllOf(StartsWith("Error saving TGA!\n"), HasSubstr(c.cause))));
        EXPECT_EQ(window.Caption(), "before");
    }
    Bytes cut = TestLevel(Game::kTR1).File();
    cut.pop_back();
    Load("a.phd", cut);
    EXPECT_FALSE(SaveAtlas());
    // One look at the end covers the cases above as well: the earlier file is intact and nothing
    // was added beside it.
    EXPECT_EQ(out.Content(), (Snapshot{{"a.tga", "earlier"}}));
}

}  // namespace
}  // namespace velkan::test
