/*
 * Reads a TR4 level in two stages. The page chunks, the compressed level data and the samples are
 * taken in file order; then the inflated block is walked with a cursor of its own, which keeps
 * some tables and steps over the rooms and scenery. No table is sought by offset, so each skip
 * must match the stored size exactly.
 */
#include "level/chunks.h"
#include "level/game_readers.h"
#include "level/object_textures.h"
#include "level/shared_blocks.h"

namespace velkan {
namespace {

constexpr int kReservedBytes = 4;
constexpr int kRoomPositionBytes = 16;
constexpr int kRoomColourBytes = 4;
constexpr int kRoomLightBytes = 46;
constexpr int kRoomTrailerBytes = 7;
constexpr int kSpriteMarkerBytes = 3;
constexpr int kTextureMarkerBytes = 4;
constexpr size_t kObjectTextureBytes = 38;
constexpr size_t kSampleHeaderBytes = 8;

Sample ReadSample(ByteReader& in) {
    in.Skip(sizeof(int32_t));  // Its size once decoded.
    return {in.Counted<uint8_t>(Count::kNegativeIsNone)};
}

void SkipRoom(ByteReader& in) {
    in.Skip(kRoomPositionBytes);
    in.SkipCounted(sizeof(int16_t));  // Geometry.
    in.SkipCounted<uint16_t>(sizeof(Portal));
    const int64_t sectorRows = in.Read<uint16_t>();
    // The element here is a whole row, so counts of 10 and 8 skip 80 sectors. The product is
    // formed in 64 bits, where two 16-bit counts cannot overflow it.
    in.SkipCounted<uint16_t>(sectorRows * int64_t{sizeof(Sector)});
    in.Skip(kRoomColourBytes);
    in.SkipCounted<uint16_t>(kRoomLightBytes);
    in.SkipCounted<uint16_t>(sizeof(RoomStatic));
    in.Skip(kRoomTrailerBytes);
}

ObjectTextureTR4 ReadObjectTexture(ByteReader& in) {
    ObjectTextureTR4 t{};
    in.Fields(t.Attribute, t.Tile, t.NewFlags, t.Vertices, t.SourceUV, t.Width, t.Height);
    return t;
}

void ReadLevelData(ByteView data, TRLevel& lvl) {
    // Makes a negative size an error, where the default would move the cursor back over bytes
    // already read.
    ByteReader in(data, ByteReader::Steps::kForwardOnly);
    in.Skip(kReservedBytes);
    const size_t rooms = in.ReadCount<int16_t>(Count::kZeroOrMore, kRoomPositionBytes);
    for (size_t i = 0; i < rooms; ++i) SkipRoom(in);
    in.SkipCounted(sizeof(int16_t));  // Floor data.
    ReadObjectTables(in, lvl);
    in.Skip(kSpriteMarkerBytes);
    SkipSprites(in);
    SkipScenery(in, lvl.Version);
    in.Skip(kTextureMarkerBytes);
    lvl.ObjectTexturesTR4 = in.Counted(Count::kOneOrMore, kObjectTextureBytes, ReadObjectTexture);
    ConvertTR5TextInfo(lvl);
    // Set before the remaining tables are read, so it stays set in lvl if one of those throws.
    lvl.Saveable = true;

    SkipItems(in, lvl.Version);
    in.SkipCounted<uint16_t>(1);  // Demo data.
    ReadSounds(in, lvl);
    ReadSampleIndices(in, lvl);
}

}  // namespace

void ReadTR4Level(ByteReader& in, TRLevel& lvl) {
    ReadPageChunks(in, lvl);
    const Bytes levelData = InflateChunk(in);
    lvl.Samples = in.Counted(Count::kOneOrMore, kSampleHeaderBytes, ReadSample);
    ReadLevelData(levelData, lvl);
}

}  // namespace velkan
