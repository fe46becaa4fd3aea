// The compressed chunks of TR4 and TR5 files: the inflated size and the stored size, 32 bits each,
// then one zlib stream. A stream that is damaged or falls short of its size throws DataError.
#pragma once

#include "level/level.h"
#include "platform/byte_reader.h"

namespace velkan {

Bytes InflateChunk(ByteReader& in);

// The page counts and the three chunks of pages with which both games' files begin.
void ReadPageChunks(ByteReader& in, TRLevel& lvl);

}  // namespace velkan
