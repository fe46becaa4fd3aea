// The level editor has no coloured faces. A TR1 to TR3 set therefore gets one more texture page, of
// small plain swatches, and one more texture sample for each swatch.
#pragma once

#include <vector>

#include "level/level.h"
#include "platform/byte_writer.h"

namespace velkan {

// Swatches 0 to 255 are the level's palette.
inline constexpr int kBlackSwatch = 256;
inline constexpr int kMagentaSwatch = 257;
inline constexpr int kNumSwatches = 258;

// The samples of the swatches, for a palette page that is page `tile` of the WAD.
std::vector<TextInfo> PaletteSamples(int16_t tile);

// The swatches on a black page.
void WritePalettePage(ByteWriter& out, const TRLevel& lvl);

}  // namespace velkan
