// The stretches of a level file that several games have in common. Each routine goes by
// lvl.Version and throws DataError.
#pragma once

#include "level/level.h"
#include "platform/byte_reader.h"

namespace velkan {

// From the mesh data to the static meshes.
void ReadObjectTables(ByteReader& in, TRLevel& lvl);

// TR4 and TR5 only; the earlier games' sprites are kept.
void SkipSprites(ByteReader& in);

// From the cameras to the animated textures.
void SkipScenery(ByteReader& in, Game game);

// The items and, in TR4 and TR5, the AI objects.
void SkipItems(ByteReader& in, Game game);

// The sound map and the sound details.
void ReadSounds(ByteReader& in, TRLevel& lvl);

void ReadSampleIndices(ByteReader& in, TRLevel& lvl);

// One sample for each sample index, from wave files that lie `gapBytes` apart. Where the next file
// is not, the rest of the samples stay empty.
void ReadWaveFiles(ByteReader& in, TRLevel& lvl, size_t gapBytes);

}  // namespace velkan
