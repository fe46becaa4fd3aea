/*
 * Checks how the object textures of a level become rectangles, orientation flags and the map that
 * folds equal rectangles. Each test changes the textures of a TestLevel, loads it through the rig
 * and compares TextInfos, TexFlags or TexMap. Bad records end in one of three ways: a warning box
 * with the level still Saveable, a read error that makes it unsaveable, or a FatalError. The tests
 * pin down which record leads to which, and that the warnings come first.
 */
#include <algorithm>

#include "tests/support/rig.h"

namespace velkan::test {
namespace {

struct ObjectTextures : testing::Test, Rig {};

// Turns the rectangle into plain numbers, so that one matcher covers it. Each flip stands before
// the size of its own axis, and the expected lists follow that order.
std::array<int, 7> FieldsOf(const TextInfo& t) {
    return {t.X, t.Y, t.Tile, t.FlipX, t.XSize, t.FlipY, t.YSize};
}

TEST_F(ObjectTextures, OrientationCodesAreTheSameInAllGames) {
    const struct {
        std::vector<Corner> corners;
        // Triangles that run clockwise count up from 0x0000 in steps of 0x2000, starting at the
        // top left corner; anticlockwise ones do the same from 0x8000, starting at the top right.
        // Quads get 1 or -1: mirrored left to right gives -1, but upside down still gives 1.
        int flags;
    } kCases[] = {
        {{kTopLeft, kTopRight, kBottomRight}, 0x0000},
        {{kTopLeft, kBottomLeft, kBottomRight}, 0xA000},
        {{kTopRight, kBottomRight, kBottomLeft}, 0x2000},
        {{kTopRight, kTopLeft, kBottomLeft}, 0x8000},
        {{kBottomRight, kBottomLeft, kTopLeft}, 0x4000},
        {{kBottomRight, kTopRight, kTopLeft}, 0xE000},
        {{kBottomLeft, kTopLeft, kTopRight}, 0x6000},
        {{kBottomLeft, kBottomRight, kTopRight}, 0xC000},
        {{kTopLeft, kTopRight, kBottomRight, kBottomLeft}, 1},
        {{kTopRight, kTopLeft, kBottomLeft, kBottomRight}, -1},
        {{kBottomLeft, kBottomRight, kTopRight, kTopLeft}, 1},
    };
    for (const Game game : {Game::kTR2, Game::kTR4, Game::kTR5}) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(GameNumber(game) + ", flags " + std::to_string(c.flags));
            TestLevel level(game);
            // Sizes are kept as one less than the width, so 32 becomes 31. At X 224 the rectangle
            // ends at 224 + 31 = 255, the last column of the page.
            level.Textures = {Texture(c.corners, 0, 224, 16, 32)};
            const TRLevel& lvl = Load(level);
            const int flip = IsClassic(game) && c.corners.size() == 3 ? 0 : 255;
            EXPECT_THAT(lvl.TexFlags, ElementsAre(c.flags));
            EXPECT_THAT(FieldsOf(lvl.TextInfos.at(0)), ElementsAre(224, 16, 0, flip, 31, flip, 31));
        }
    }
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(ObjectTextures, AClassicQuadEdgeThatRunsBackwardsIsReported) {
    const std::string message = "ConvertTextInfo -> Error reading texture 2";
    TestLevel level(Game::kTR1);
    level.Textures.push_back(Quad(0, 64, 64));
    // Both the right and the lower edge now lie before the corner at 64. Each axis is reported on
    // its own, hence the same line twice in one box, and each size becomes 0 while the position is
    // kept.
    level.Textures[2].Vertices[1].Xpixel = 0;
    level.Textures[2].Vertices[3].Ypixel = 0;
    EXPECT_THAT(FieldsOf(Load(level).TextInfos.at(2)), ElementsAre(64, 64, 0, 255, 0, 255, 0));
    const std::string box = message + '\n' + message;
    EXPECT_THAT(desktop.TakeMessages(), ElementsAre(box));
    EXPECT_TRUE(work.Level.Saveable);

    // What ends the read or the program comes after that box.
    Bytes cut = level.File();
    cut.pop_back();
    Load("cut.phd", cut);
    EXPECT_THAT(desktop.TakeMessages(), ElementsAre(box, kReadError));
    level.Textures.push_back(Quad());
    // This coordinate is fatal instead of a warning. The box about texture 2 must still appear
    // before the exception leaves the reader.
    level.Textures[3].Vertices[0].Xcoordinate = 255;
    EXPECT_EQ(FatalText([&] { Load(level); }), "ConvertTextInfo -> Error reading texture 3");
    EXPECT_THAT(desktop.messages, ElementsAre(box));
}

TEST_F(ObjectTextures, OnlyTR4AndTR5FoldEqualRectangles) {
    for (const Game game : {Game::kTR3, Game::kTR4}) {
        TestLevel level(game);
        level.SetPages(2);
        // Texture 1 differs from the first by its page and texture 2 by its size, so both keep
        // their own number. The triangle at 3 covers the same rectangle as 0 and folds into it
        // despite its other corners, and 4 repeats 2.
        level.Textures = {Quad(1), Quad(0), Quad(1, 0, 0, 32),
                          Texture({kTopRight, kTopLeft, kBottomLeft}, 1), Quad(1, 0, 0, 32)};
        const std::vector<int32_t> folded = {0, 1, 2, 0, 2};
        const std::vector<int32_t> apart = {0, 1, 2, 3, 4};
        EXPECT_EQ(Load(level).TexMap, game == Game::kTR4 ? folded : apart);
    }
}

// The record is spelled out, so that TestLevel and the reader cannot agree on a wrong layout.
TEST_F(ObjectTextures, TR5SizesAreTheLastEightBytesOfTheRecord) {
    constexpr std::array<uint8_t, 40> kRecord = {
        0,    0,    0,   0,  0,   0,            // Attribute, Tile, NewFlags.
        1,    16,   1,   32, 255, 79, 1,   32,  // The upper corners.
        255,  79,   255, 63, 1,   16, 255, 63,  // The lower corners.
        1,    2,    3,   4,  5,   6,  7,   8,   // SourceUV.
        0xAB, 0xCD,                             // Extra.
        63,   0,    0,   0,                     // Width.
        31,   0,    0,   0,                     // Height.
    };
    TestLevel level(Game::kTR5);
    // Both bytes of the mark are equal, so the search below finds it in either byte order.
    // Attribute is the first field, so the place of the mark is also the start of the record. The
    // rest of the level data before it must not contain the same pair.
    level.Textures[0].Attribute = 0x2323;  // Marks the record to overwrite.
    Bytes data = level.LevelData();
    Patch(data, std::search_n(data.begin(), data.end(), 2, 0x23) - data.begin(), kRecord);

    const TRLevel& lvl = Load(level.FileName(), level.FileAround(data));
    ASSERT_THAT(desktop.messages, IsEmpty()) << lvl.ReadError;
    EXPECT_THAT(FieldsOf(lvl.TextInfos.at(0)), ElementsAre(16, 32, 0, 255, 63, 255, 31));
}

TEST_F(ObjectTextures, ATR4RectangleMustFitAByteAndAPage) {
    TestLevel level(Game::kTR4);
    // Captures the level by reference, so each call loads it with the changes made up to then.
    const auto load = [&] { Load(level); };
    level.Textures[1].Width = 192;
    EXPECT_EQ(FatalText(load), "ConvertTR5TextInfo -> ObjectTexture 1 invalid");
    level.Textures[1] = Quad(1);
    EXPECT_EQ(FatalText(load), "Invalid objecttexture - Tile wrong");
    // The nearest values on either side of what a byte can hold. Unlike the width and the page
    // above, they give a read error and not a FatalError.
    for (const int height : {256, -1}) {
        level.Textures[1].Height = height;
        EXPECT_FALSE(Load(level).Saveable);
        EXPECT_THAT(desktop.TakeMessages(), ElementsAre(kReadError));
    }
}

}  // namespace
}  // namespace velkan::test
