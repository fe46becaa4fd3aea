/*
 * Walks the parts of a level that several games share, filling the level's tables or stepping over
 * what is not kept. No table is sought by offset: each is found only because those before it were
 * consumed to the exact byte, so callers must keep the file's order. The version must be set
 * beforehand, since it picks record sizes and decides which counts are errors. ReadWaveFiles also
 * needs the result of ReadSampleIndices, which fixes the number of samples.
 */
#include "level/shared_blocks.h"

#include <algorithm>

namespace velkan {
namespace {

constexpr size_t kClassicAnimationBytes = 32;
constexpr size_t kMoveableBytes = 18;
constexpr int kTR5MoveablePadding = 2;
constexpr int kCameraBytes = 16;
constexpr int kFlybyCameraBytes = 40;
constexpr int kSoundSourceBytes = 16;
constexpr int kAIObjectBytes = 24;
constexpr int kWordBytes = 2;

// The records that changed their size after TR1.
struct RecordBytes {
    // All three are in bytes; zonesPerBox is the size of one box's zones, not their number.
    int box, zonesPerBox, item;
};

RecordBytes RecordBytesOf(Game game) {
    return BaseGame(game) == Game::kTR1 ? RecordBytes{20, 12, 22} : RecordBytes{8, 20, 24};
}

Count SoundTableRule(Game game) {
    return game == Game::kTR4 ? Count::kOneOrMore : Count::kNegativeIsNone;
}

Animation ReadClassicAnimation(ByteReader& in) {
    // Zeroed first, so a field of Animation that the 32-byte record lacks is 0.
    Animation a{};
    in.Fields(a.FrameOffset, a.FrameRate, a.FrameSize, a.StateID, a.Speed, a.Accel);
    in.Fields(a.FrameStart, a.FrameEnd, a.NextAnimation, a.NextFrame);
    in.Fields(a.NumStateChanges, a.StateChangeOffset, a.NumAnimCommands, a.AnimCommand);
    return a;
}

void ReadMeshes(ByteReader& in, TRLevel& lvl) {
    const Count rule = IsClassic(lvl.Version) ? Count::kZeroOrMore : Count::kOneOrMore;
    // The count is in 16-bit words but the array is in bytes: a count of 300 takes 600 bytes.
    lvl.MeshData = in.Array<uint8_t>(kWordBytes * in.ReadCount(rule, kWordBytes));
    lvl.MeshPointers = in.Counted<int32_t>(rule);
}

void ReadAnimationTables(ByteReader& in, TRLevel& lvl) {
    const bool classic = IsClassic(lvl.Version);
    const Count rule = classic ? Count::kNegativeIsNone : Count::kOneOrMore;
    lvl.Animations =
        classic ? in.Counted(Count::kOneOrMore, kClassicAnimationBytes, ReadClassicAnimation)
                : in.Counted<Animation>(Count::kOneOrMore);
    lvl.StateChanges = in.Counted<StateChange>(rule);
    lvl.AnimDispatches = in.Counted<AnimDispatch>(rule);
    lvl.AnimCommands = in.Counted<int16_t>(rule);
    lvl.MeshTrees = in.Counted<int32_t>(Count::kOneOrMore);
    lvl.Frames = in.Counted<uint16_t>(Count::kOneOrMore);
}

void ReadObjects(ByteReader& in, TRLevel& lvl) {
    const int padding = BaseGame(lvl.Version) == Game::kTR5 ? kTR5MoveablePadding : 0;
    // The 18 bytes are the least an element takes, which is enough to check the count. In TR5 each
    // takes 20, and Skip throws if the data ends within the padding.
    lvl.Moveables = in.Counted(Count::kOneOrMore, kMoveableBytes, [padding](ByteReader& from) {
        Moveable m{};
        from.Fields(m.ID, m.NumMeshes, m.StartingMesh, m.MeshTree, m.FrameOffset, m.AnimIndex);
        from.Skip(padding);
        return m;
    });
    lvl.StaticMeshes = in.Counted<StaticMesh>(IsClassic(lvl.Version) ? Count::kNegativeIsNone
                                                                     : Count::kZeroOrMore);
}

}  // namespace

void ReadObjectTables(ByteReader& in, TRLevel& lvl) {
    ReadMeshes(in, lvl);
    ReadAnimationTables(in, lvl);
    ReadObjects(in, lvl);
}

void SkipSprites(ByteReader& in) {
    in.SkipCounted(sizeof(SpriteTexture));
    in.SkipCounted(sizeof(SpriteSequence));
}

void SkipScenery(ByteReader& in, Game game) {
    in.SkipCounted(kCameraBytes);
    if (!IsClassic(game)) in.SkipCounted(kFlybyCameraBytes);
    in.SkipCounted(kSoundSourceBytes);
    const int64_t boxes = in.SkipCounted(RecordBytesOf(game).box);
    in.SkipCounted(kWordBytes);  // Overlaps.
    // The zones have no count of their own and depend on the boxes: 100 boxes mean 1200 bytes in
    // TR1 and 2000 in the other games.
    in.Skip(boxes * RecordBytesOf(game).zonesPerBox);
    in.SkipCounted(kWordBytes);  // Animated textures.
}

void SkipItems(ByteReader& in, Game game) {
    in.SkipCounted(RecordBytesOf(game).item);
    if (!IsClassic(game)) in.SkipCounted(kAIObjectBytes);
}

void ReadSounds(ByteReader& in, TRLevel& lvl) {
    std::ranges::copy(in.Array<int16_t>(SoundMapSize(lvl.Version)), lvl.SoundMap.begin());
    lvl.SoundDetails = in.Counted<SoundDetail>(SoundTableRule(lvl.Version));
}

void ReadSampleIndices(ByteReader& in, TRLevel& lvl) {
    lvl.SampleIndices = in.Counted<int32_t>(SoundTableRule(lvl.Version));
}

void ReadWaveFiles(ByteReader& in, TRLevel& lvl, size_t gapBytes) {
    constexpr std::string_view kTag = "RIFF";
    lvl.Samples.resize(lvl.SampleIndices.size());
    for (Sample& sample : lvl.Samples) {
        if (!in.NextIs(kTag)) return;
        // A copy of the cursor looks ahead at the length, so that `in` still stands at the tag and
        // the sample keeps its header. A length of 36 gives 4 + 4 + 36 = 44 bytes.
        ByteReader header = in;
        header.Take(kTag.size());
        const size_t chunkBytes = header.ReadCount(Count::kZeroOrMore, 1);
        sample.Data = in.Array<uint8_t>(kTag.size() + sizeof(int32_t) + chunkBytes);
        in.Take(std::min(gapBytes, in.Remaining()));  // No gap follows the last file.
    }
}

}  // namespace velkan
