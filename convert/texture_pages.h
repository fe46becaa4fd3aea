#pragma once

#include "convert/window_services.h"
#include "level/level.h"
#include "platform/byte_writer.h"

namespace velkan {

// Both ends included; empty when no face has a texture.
struct PageRange {
    int FirstPage = 0;
    int LastPage = -1;

    int Count() const { return LastPage - FirstPage + 1; }
};

// Writes a count of bytes, then the pages in 24 bits and, for TR1 to TR3, the palette page. Moves
// the progress bar from 30 to 55. Throws DataError for a page that the level lacks.
void ConvertTextureTiles(ByteWriter& out, const TRLevel& lvl, PageRange pages,
                         WindowServices& window);

}  // namespace velkan
