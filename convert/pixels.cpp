/*
 * Turns rows of a level's texture pages into 24-bit pixels, with magenta for the transparent ones.
 * The constructor prepares the palette for 8-bit pages; Row then picks the page store and the
 * conversion by game. Row checks no bounds, so RequireRows has to accept the rows first.
 */
#include "convert/pixels.h"

#include <algorithm>

namespace velkan {
namespace {

// From 0 to 63 to the nearest of 0 to 255.
uint8_t WidenSixBits(uint8_t component) {
    constexpr int kFull = 63;
    // Half the divisor is added to round to the nearest: 32 gives 8191 / 63 = 130. A component
    // above 63 is capped, as 64 would give 259 and wrap to 3 in the cast.
    return static_cast<uint8_t>(std::min((component * 255 + kFull / 2) / kFull, 255));
}

// Bit 15 is meant to say "opaque", but only a word of all zeros counts as transparent.
Pixel24 From16Bits(uint16_t word) {
    // The cast drops the bits of the higher components. 0x8000 gives a red of 256, cut to 0, so it
    // comes out as opaque black. A full component of 31 becomes 248.
    const auto component = [word](int shift) { return static_cast<uint8_t>(word >> shift << 3); };
    return word == 0 ? kMagenta : Pixel24{component(10), component(5), component(0)};
}

Pixel24 From32Bits(uint32_t word) {
    const auto component = [word](int shift) { return static_cast<uint8_t>(word >> shift); };
    return component(24) != 255 ? kMagenta : Pixel24{component(16), component(8), component(0)};
}

template <class Source, class Rule>
PixelRow ConvertRow(const std::vector<Source>& pages, int64_t row, Rule rule) {
    PixelRow pixels;
    std::ranges::transform(std::span(pages).subspan(row * kPageSide, kPageSide), pixels.begin(),
                           rule);
    return pixels;
}

}  // namespace

PixelSource::PixelSource(const TRLevel& lvl) : lvl_(lvl) {
    std::ranges::transform(lvl.Palette8, palette_.begin(), [](Colour3 colour) {
        return Pixel24{WidenSixBits(colour.R), WidenSixBits(colour.G), WidenSixBits(colour.B)};
    });
    // Has to follow the transform, which fills entry 0 too: index 0 means transparent.
    palette_[0] = kMagenta;
}

void PixelSource::RequireRows(int64_t firstRow, int64_t count) const {
    const int64_t rows =
        (std::ssize(lvl_.Textile8) + std::ssize(lvl_.Textile16) + std::ssize(lvl_.Textile32)) /
        kPageSide;
    // An empty range passes whatever its first row is.
    if (count == 0 || (firstRow >= 0 && firstRow + count <= rows)) return;
    const int64_t missingRow = firstRow < 0 ? firstRow : firstRow + count - 1;
    throw DataError("texture page " + std::to_string(missingRow / kPageSide) + " does not exist");
}

PixelRow PixelSource::Row(int64_t row) const {
    if (lvl_.Version == Game::kTR1) {
        return ConvertRow(lvl_.Textile8, row, [this](uint8_t index) { return palette_[index]; });
    }
    return IsClassic(lvl_.Version) ? ConvertRow(lvl_.Textile16, row, From16Bits)
                                   : ConvertRow(lvl_.Textile32, row, From32Bits);
}

}  // namespace velkan
