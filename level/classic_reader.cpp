// TR1, TR1 Gold, TR2 and TR3.
#include "level/game_readers.h"
#include "level/object_textures.h"
#include "level/run_log.h"
#include "level/shared_blocks.h"

namespace velkan {
namespace {

constexpr int kReservedBytes = 4;
constexpr int kLightMapBytes = 8192;
constexpr int kCinematicFrameBytes = 16;

void ReadPages(ByteReader& in, TRLevel& lvl) {
    const bool isTR1 = BaseGame(lvl.Version) == Game::kTR1;
    // The palettes come first in TR2 and TR3. TR1's stands later in the file, so ReadClassicLevel
    // reads it.
    if (!isTR1) in.Fields(lvl.Palette8, lvl.Palette16);
    const size_t pages = in.ReadCount(Count::kOneOrMore, kPagePixels);
    lvl.Textures24Size = static_cast<int64_t>(pages) * kPageBytes24;
    if (isTR1) {
        lvl.Textile8 = in.Array<uint8_t>(pages * kPagePixels);
    } else {
        in.Take(pages * kPagePixels);  // The same pages in 8 bits.
        lvl.Textile16 = in.Array<uint16_t>(pages * kPagePixels);
    }
}

void ReadObjectTextures(ByteReader& in, TRLevel& lvl, Warnings& warnings) {
    lvl.ObjectTextures = in.Counted<ObjectTexture>(Count::kOneOrMore);
    WriteLog(lvl.Version == Game::kTR3 ? "-Converting textures" : "-Converting Textures");
    ConvertTextInfo(lvl, warnings);
}

// The wave files come before the indices that tell how many there are.
void ReadTR1Samples(ByteReader& in, TRLevel& lvl) {
    const int64_t sampleBytes = in.SkipCounted(1);
    // Back to the first byte after the count: a block of 500 bytes that ends at 1504 starts at
    // 1004.
    const int64_t sampleStart = in.Position() - sampleBytes;
    ReadSampleIndices(in, lvl);
    // This goes back to before the indices just read, so no further block can be read in sequence
    // after this function.
    in.Seek(sampleStart);
    ReadWaveFiles(in, lvl, 0);
}

}  // namespace

void ReadClassicLevel(ByteReader& in, TRLevel& lvl, Warnings& warnings) {
    const Game game = lvl.Version;
    // Each block starts where the one before it ends, so blocks that are not kept still have to be
    // passed, in this order.
    ReadPages(in, lvl);
    in.Skip(kReservedBytes);
    // BaseGame treats TR1 Gold as TR1. The palette tests below use the full version, since the two
    // keep their palettes in different places.
    lvl.Rooms = ReadRooms(in, BaseGame(game));
    lvl.FloorData = in.Counted<int16_t>(Count::kZeroOrMore);
    ReadObjectTables(in, lvl);
    // TR3 keeps its object textures after the scenery, the others before the sprites.
    if (game != Game::kTR3) ReadObjectTextures(in, lvl, warnings);
    lvl.SpriteTextures = in.Counted<SpriteTexture>(Count::kNegativeIsNone);
    lvl.SpriteSequences = in.Counted<SpriteSequence>(Count::kNegativeIsNone);
    if (game == Game::kTR1Gold) in.Fields(lvl.Palette8);
    SkipScenery(in, game);
    if (game == Game::kTR3) ReadObjectTextures(in, lvl, warnings);
    SkipItems(in, game);
    in.Skip(kLightMapBytes);
    if (game == Game::kTR1) in.Fields(lvl.Palette8);
    in.SkipCounted<int16_t>(kCinematicFrameBytes);
    in.SkipCounted<int16_t>(1);  // Demo data.
    ReadSounds(in, lvl);
    // With a sound archive, just the indices are read from the level; otherwise the wave files
    // come from it too.
    if (UsesSoundArchive(game)) {
        ReadSampleIndices(in, lvl);
    } else {
        ReadTR1Samples(in, lvl);
    }
    // Set last, so a level whose reading throws is not marked here.
    lvl.Saveable = true;
}

}  // namespace velkan
