// One reader for each family of level files. It starts behind the version word, with lvl.Version
// set, and throws DataError; the level then holds what was read so far.
#pragma once

#include "level/level.h"
#include "platform/byte_reader.h"
#include "platform/dialogs.h"

namespace velkan {

void ReadClassicLevel(ByteReader& in, TRLevel& lvl, Warnings& warnings);
void ReadTR4Level(ByteReader& in, TRLevel& lvl);
void ReadTR5Level(ByteReader& in, TRLevel& lvl);

}  // namespace velkan
