/*
 * Tests what becomes of a level's meshes, textures and colours in the saved wad. Convert loads a
 * level, saves the set and opens set.wad as a WadView, whose tables are compared with numbers
 * worked out by hand. Used textures become numbered samples, and coloured faces refer to swatches
 * placed behind them, so the number of samples shifts the number of a colour.
 */
#include <numeric>

#include "convert/pixels.h"
#include "tests/support/rig.h"
#include "tests/support/wad_view.h"

namespace velkan::test {
namespace {

struct Meshes : testing::Test, Rig {
    WadView Convert(const TestLevel& level) {
        Load(level);
        EXPECT_TRUE(Save()) << testing::PrintToString(desktop.messages);
        return WadView(out.Read("set.wad"));
    }
};

TEST_F(Meshes, RecordsArePaddedAndSharedByTheirPointers) {
    TestLevel level(Game::kTR4);
    TRMesh odd;
    odd.CentreX = -1;
    odd.Radius = 0x00020001;
    odd.Vertices = {{4, 5, 6}};
    odd.Shades = {-2};
    odd.TexturedRectangles = {{{3, 2, 1, 0}, 0, 0x1F}};
    TRMesh bare;
    bare.Normals = {{7, 8, 9}, {1, 2, 3}};
    level.Meshes = {bare, odd};
    // Records are written in the order in which the pointers first name them, so the odd mesh
    // comes before the bare one.
    level.MeshOfPointer = {1, 0, 1, 0};

    const WadView wad = Convert(level);
    EXPECT_THAT(wad.Table<int32_t>("mesh pointers"), ElementsAre(0, 40, 0, 40));
    // The odd mesh takes 19 words: 3 of centre, 2 of radius with the low word first, a vertex
    // count and vertex, -1 for one shade and the shade, a polygon count, and 7 words of rectangle.
    // One zero pads it to 20, which puts the bare mesh at byte 40. That one has 14 words and needs
    // no padding.
    const std::vector<int16_t> words = {-1, 0,    0, 1, 2, 1, 4, 5, 6, -1, -2, 1, 9, 3, 2, 1, 0,
                                        0,  0x1F, 0, 0, 0, 0, 0, 0, 0, 2,  7,  8, 9, 1, 2, 3, 0};
    EXPECT_EQ(wad.Table<int16_t>("mesh data"), words);
}

TEST_F(Meshes, SamplesAreNumberedByFirstUseAndCarryTheOrientation) {
    TestLevel level(Game::kTR2);
    level.SetPages(7);
    level.Textures = {Texture({kBottomRight, kTopRight, kTopLeft}, 5, 10), Quad(6, 20),
                      Texture({kTopRight, kTopLeft, kBottomLeft, kBottomRight}, 2, 30),
                      Quad(3, 40)};
    level.Textures[2].Attribute = 2;
    level.Textures[3].Attribute = 1;
    level.Meshes = {MeshWith({3, 2}), MeshWith({2})};
    level.Meshes[0].TexturedTriangles = {{{0, 1, 2}, 0, 0}};

    const WadView wad = Convert(level);
    // Textures 3, 2 and 0 are met in this order and become samples 0, 1 and 2; texture 1 is not
    // used and gets no number. The corners of texture 2 run counterclockwise, so sample 1 appears
    // as -1. The triangle carries the bits 0xE000 on top of sample 2.
    EXPECT_THAT(wad.PolygonWords(0), ElementsAre(0, -1, static_cast<int16_t>(0xE002)));
    // Attribute 2 of a texture comes out as 1, Attribute 1 as 0.
    EXPECT_THAT(wad.PolygonWords(0, 1), ElementsAre(0, 1, 0));
    EXPECT_THAT(wad.PolygonWords(1), ElementsAre(-1));

    // Pages 2 to 5 are used, and the palette page follows them.
    const auto samples = wad.Table<TextInfo>("texture samples");
    const auto place = [&](size_t n) {
        return std::array<int, 3>{samples.at(n).X, samples.at(n).Y, samples.at(n).Tile};
    };
    // Swatches lie 4 pixels apart, 64 to a row. Swatch 255 is column 63 of row 3, at 252, 12, and
    // swatch 257 is column 1 of row 4, at 4, 16. Tiles count from page 2, the first in use, so
    // page 3 is tile 1.
    EXPECT_EQ(samples.size(), 3U + 258);
    EXPECT_THAT(place(0), ElementsAre(40, 0, 1));
    EXPECT_THAT(place(1), ElementsAre(30, 0, 0));
    EXPECT_THAT(place(2), ElementsAre(10, 0, 3));
    EXPECT_THAT(place(3 + 255), ElementsAre(252, 12, 4));
    EXPECT_THAT(place(3 + 257), ElementsAre(4, 16, 4));
    // Four texture pages and the palette page. Page 4 is kept although no face uses it, because it
    // lies between used ones.
    EXPECT_EQ(wad.Table<Pixel24>("texture data").size(), 5U * kPagePixels);
}

TEST_F(Meshes, ColouredFacesPointBehindTheSamplesOfAllMeshes) {
    // TR1 Gold takes its colour from the low byte of 0x2A10 and TR3 from the high byte. Both
    // numbers are raised by 2 for the samples of the mesh that TestLevel brings, although that
    // mesh comes after the coloured one.
    for (const auto& [game, index] : {std::pair(Game::kTR1Gold, 0x10), {Game::kTR3, 0x2A}}) {
        TestLevel level(game);
        level.Meshes.insert(level.Meshes.begin(), MeshWith({}));
        level.Meshes[0].ColouredRectangles = {{{0, 1, 2, 3}, 0x2A10, 0}};
        level.Meshes[0].ColouredTriangles = {{{0, 1, 2}, 0x0101, 0}};
        EXPECT_THAT(Convert(level).PolygonWords(0), ElementsAre(2 + index, 2 + 1));
    }
}

TEST_F(Meshes, ALevelWithoutTexturedFacesGetsOnlyThePalettePage) {
    for (const Game game : {Game::kTR1, Game::kTR4}) {
        TestLevel level(game);
        level.Meshes = {MeshWith({})};
        const WadView wad = Convert(level);
        // With no texture page in front of it, the palette page is tile 0. TR4 has no palette page
        // and so no pixels at all.
        EXPECT_EQ(std::ssize(wad.Table<Pixel24>("texture data")),
                  IsClassic(game) ? kPagePixels : 0);
        for (const TextInfo& sample : wad.Table<TextInfo>("texture samples"))
            EXPECT_EQ(sample.Tile, 0);
    }
}

TEST_F(Meshes, TheHorizonIsRecolouredAndReported) {
    const std::string head =
        "Horizon information\r\n-------------------\r\nThis WAS has a horizon included.\r\n";
    const std::string plain = head + "The horizon is NOT updates for cloud support\r\n";
    const std::string clouds =
        head +
        "The horizon has support for clouds\r\nTo enable clouds with the color "
        "from the horizon, paste this in the script:\r\nLayer1=";
    // The horizon is object 254 in TR2 and 355 in TR3; under another ID, or in TR1, it is left
    // alone and the report is empty. With skyFix, swatch 257 goes to the faces that touch vertex 0
    // and to the ground triangle in colour 2. TR3 also gives swatch 256 to the triangle that
    // reaches below the ground, with or without skyFix.
    const struct {
        Game game;
        int id;
        bool skyFix;
        std::vector<int> swatches;
        std::string report;
    } kCases[] = {
        {Game::kTR2, 254, false, {1, 1, 1, 2, 1, 1, 3, 4}, plain},
        {Game::kTR2, 254, true, {257, 1, 1, 257, 257, 1, 3, 4}, clouds + "0,5,6\r\n"},
        {Game::kTR3, 355, false, {1, 1, 256, 2, 1, 1, 3, 4}, plain},
        {Game::kTR3, 355, true, {257, 1, 256, 257, 257, 1, 3, 4}, clouds + "10,20,30\r\n"},
        {Game::kTR3, 254, true, {1, 1, 1, 2, 1, 1, 3, 4}, ""},
        {Game::kTR1, 254, true, {1, 1, 1, 2, 1, 1, 3, 4}, ""},
    };
    // Vertex 0 is above the ground, 1 and 2 are on it, and 3 is below.
    TRMesh horizon = MeshWith({});
    // Both bytes of each colour are equal, so it makes no difference which of them a game reads.
    horizon.ColouredRectangles = {{{1, 2, 3, 0}, 0x0101, 0}, {{1, 2, 3, 1}, 0x0101, 0}};
    horizon.ColouredTriangles = {{{1, 2, 3}, 0x0101, 0}, {{1, 2, 1}, 0x0202, 0},
                                 {{1, 2, 0}, 0x0101, 0}, {{1, 2, 1}, 0x0101, 0},
                                 {{1, 2, 1}, 0x0303, 0}, {{1, 2, 1}, 0x0404, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        TestLevel level(c.game);
        // Only a colour without a zero component is the sky's.
        level.Palette16[1] = {0, 5, 6, 0};
        level.Palette16[2] = {10, 20, 30, 0};
        level.Palette16[3] = {4, 0, 6, 0};
        level.Palette16[4] = {4, 5, 0, 0};
        level.Meshes = {horizon, horizon};
        level.Moveables.push_back(MoveableOf(c.id, 1, kNoAnimation, 0));
        level.Moveables.push_back(MoveableOf(c.id, 1, kNoAnimation, 1));  // The last one counts.
        window.skyFix = c.skyFix;
        const WadView wad = Convert(level);
        // Mesh 0 is the same horizon under the earlier of the two objects and keeps its colours.
        EXPECT_THAT(wad.PolygonWords(0), ElementsAre(1, 1, 1, 2, 1, 1, 3, 4));
        EXPECT_EQ(wad.PolygonWords(1), c.swatches);
        EXPECT_EQ(out.Read("set Info.txt"), c.report);
    }
}

TEST_F(Meshes, AtMost2047SamplesMayBeUsed) {
    TestLevel level(Game::kTR1);
    level.Textures.assign(2048, Quad());
    std::vector<int> textures(2047);
    std::iota(textures.begin(), textures.end(), 0);
    level.Meshes = {MeshWith(textures)};
    EXPECT_EQ(Convert(level).PolygonWords(0).back(), 2046);

    // The first mesh used up samples 0 to 2046. One more texture ends the program instead of
    // making Save return false.
    level.Meshes.push_back(MeshWith({2047}));
    Load(level);
    EXPECT_EQ(FatalText([&] { Save(); }), "To many object textures in level - can't continue!");
}

TEST_F(Meshes, EachGamesPixelsAndSwatchesBecome24Bits) {
    // TR1 stores six bits per component: a pixel is scaled to the full range, 32 * 255 / 63 = 130,
    // and capped at 255, while a swatch is multiplied by 4, giving 128. In TR2 only the whole word
    // 0 turns magenta, as 0x8000 is black. 0x7C41 splits into 31, 2 and 1, times 8. TR4 and TR5
    // pixels need an alpha of 0xFF to keep their colour.
    const struct {
        Game game;
        uint32_t stored;
        Pixel24 pixel, swatch1, swatch257;
    } kCases[] = {
        {Game::kTR1, 0, kMagenta, {252, 128, 4}, {0, 0, 0}},
        {Game::kTR1, 1, {255, 130, 4}, {252, 128, 4}, {0, 0, 0}},
        {Game::kTR1, 2, {255, 255, 0}, {252, 128, 4}, {0, 0, 0}},
        {Game::kTR2, 0, kMagenta, {7, 8, 9}, kMagenta},
        {Game::kTR2, 0x8000, {0, 0, 0}, {7, 8, 9}, kMagenta},
        {Game::kTR3, 0x7C41, {248, 16, 8}, {7, 8, 9}, kMagenta},
        {Game::kTR4, 0xFE010203, kMagenta, {}, {}},
        {Game::kTR5, 0xFF010203, {1, 2, 3}, {}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        TestLevel level(c.game);
        level.Palette8 = {{{9, 9, 9}, {63, 32, 1}, {64, 200, 0}}};
        level.Palette16[1] = {7, 8, 9, 99};
        level.Pixels.assign(kPagePixels, 0x12345678);
        level.Pixels[300] = c.stored;
        const auto pixels = Convert(level).Table<Pixel24>("texture data");
        EXPECT_EQ(pixels.at(300), c.pixel);
        if (!IsClassic(c.game)) continue;
        // The palette page follows the single texture page. Row 3, column 7 is the last corner of
        // swatch 1, and row 16, column 4 the first corner of swatch 257.
        EXPECT_EQ(pixels.at(kPagePixels + 3 * kPageSide + 7), c.swatch1);
        EXPECT_EQ(pixels.at(kPagePixels + 16 * kPageSide + 4), c.swatch257);
    }
}

}  // namespace
}  // namespace velkan::test
