/*
 * Lays the palette out as a page of small square swatches, row by row from the top left.
 * PaletteSamples gives the texture sample for each swatch and WritePalettePage the pixels, and the
 * two must agree on the layout.
 */
#include "convert/palette_page.h"

#include <algorithm>

#include "convert/pixels.h"
#include "level/object_textures.h"

namespace velkan {
namespace {

constexpr int kSwatchSide = 4;
constexpr int kSwatchesPerRow = kPageSide / kSwatchSide;

// Swatch kSwatchesPerRow + 1 is the second in the second row, so its left and top are both 4.
uint8_t Left(int swatch) { return static_cast<uint8_t>(swatch % kSwatchesPerRow * kSwatchSide); }
uint8_t Top(int swatch) { return static_cast<uint8_t>(swatch / kSwatchesPerRow * kSwatchSide); }

// Not the scaling of TR1's own pages: here 63 becomes 252. Existing sets have these bytes.
uint8_t TimesFour(uint8_t component) { return static_cast<uint8_t>(std::min(4 * component, 255)); }

Pixel24 SwatchColour(const TRLevel& lvl, int swatch) {
    const bool isTR1 = lvl.Version == Game::kTR1;
    // Comes before the palette lookups, which hold only for swatches below kBlackSwatch. It also
    // gives a colour to the places on the page that no swatch uses.
    if (swatch >= kBlackSwatch) return swatch == kMagentaSwatch && !isTR1 ? kMagenta : Pixel24{};
    if (isTR1) {
        const Colour3 colour = lvl.Palette8[swatch];
        return {TimesFour(colour.R), TimesFour(colour.G), TimesFour(colour.B)};
    }
    const Colour4 colour = lvl.Palette16[swatch];
    return {colour.R, colour.G, colour.B};
}

}  // namespace

std::vector<TextInfo> PaletteSamples(int16_t tile) {
    std::vector<TextInfo> samples(kNumSwatches);
    for (int swatch = 0; swatch < kNumSwatches; ++swatch) {
        // The extent is one less than the side: a swatch at left 4 covers pixels 4 to 7.
        samples[swatch] = {Left(swatch),    Top(swatch), tile,           kFlipped,
                           kSwatchSide - 1, kFlipped,    kSwatchSide - 1};
    }
    return samples;
}

void WritePalettePage(ByteWriter& out, const TRLevel& lvl) {
    for (int top = 0; top < kPageSide; top += kSwatchSide) {
        PixelRow row;
        for (int x = 0; x < kPageSide; ++x) {
            // The inverse of Left and Top: at top 4 and x 9 the swatch is kSwatchesPerRow + 2.
            row[x] = SwatchColour(lvl, top / kSwatchSide * kSwatchesPerRow + x / kSwatchSide);
        }
        // All the pixel rows of a swatch are alike, so one row is built and written four times.
        for (int y = 0; y < kSwatchSide; ++y) out.Array(row);
    }
}

}  // namespace velkan
