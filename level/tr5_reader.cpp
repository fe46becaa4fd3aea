#include <limits>

#include "level/chunks.h"
#include "level/game_readers.h"
#include "level/object_textures.h"
#include "level/shared_blocks.h"

namespace velkan {
namespace {

constexpr int kHeaderPaddingBytes = 28;
constexpr int kReservedBytes = 8;
constexpr int kRoomMarkerBytes = 4;
constexpr int kSpriteMarkerBytes = 4;
constexpr int kTextureMarkerBytes = 5;

// Two sizes stand before each wave file. Between the level data's size and the first wave file
// there are also that size once more and the number of samples.
constexpr size_t kSampleHeaderBytes = 8;
constexpr int kBytesAroundLevelData = 16;

void SkipRooms(ByteReader& in) {
    const auto rooms = in.Read<int16_t>();
    in.Skip(sizeof(int16_t));  // The upper half of the count.
    for (int i = 0; i < rooms; ++i) {
        in.Skip(kRoomMarkerBytes);
        in.SkipCounted(1);
    }
}

void MoveStaticIDs(TRLevel& lvl) {
    constexpr int32_t kFirstMovedID = 50;
    constexpr int32_t kDistance = 10;
    for (StaticMesh& mesh : lvl.StaticMeshes) {
        if (mesh.ID > std::numeric_limits<int32_t>::max() - kDistance) {
            throw DataError("a static mesh's ID is too large");
        }
        if (mesh.ID >= kFirstMovedID) mesh.ID += kDistance;
    }
}

void SeekSamples(ByteReader& in, int64_t sampleStart) {
    if (sampleStart > std::numeric_limits<int32_t>::max()) {
        throw DataError("the level data's size is too large");
    }
    // A level without wave files ends before the place of the first.
    const int64_t fileEnd = in.Position() + static_cast<int64_t>(in.Remaining());
    in.Seek(std::min(sampleStart, fileEnd));
}

}  // namespace

void ReadTR5Level(ByteReader& in, TRLevel& lvl) {
    ReadPageChunks(in, lvl);
    in.Fields(lvl.LaraTypeCode, lvl.WeatherType);
    in.Skip(kHeaderPaddingBytes);
    const auto levelDataBytes = in.Read<int32_t>();
    const int64_t sampleStart = in.Position() + levelDataBytes + kBytesAroundLevelData;
    in.Skip(kReservedBytes);

    SkipRooms(in);
    in.SkipCounted(sizeof(int16_t));  // Floor data.
    ReadObjectTables(in, lvl);
    MoveStaticIDs(lvl);
    in.Skip(kSpriteMarkerBytes);
    SkipSprites(in);
    SkipScenery(in, lvl.Version);
    in.Skip(kTextureMarkerBytes);
    lvl.ObjectTexturesTR4 = in.Counted<ObjectTextureTR4>(Count::kOneOrMore);
    ConvertTR5TextInfo(lvl);
    lvl.Saveable = true;

    SkipItems(in, lvl.Version);
    in.SkipCounted<int16_t>(1);  // Demo data.
    ReadSounds(in, lvl);
    ReadSampleIndices(in, lvl);

    SeekSamples(in, sampleStart);
    ReadWaveFiles(in, lvl, kSampleHeaderBytes);
    lvl.Version = Game::kTR5;
}

}  // namespace velkan
