// Each game's pixels in 24 bits, for the WAD and the atlas alike.
#pragma once

#include <array>

#include "level/level.h"

namespace velkan {

struct Pixel24 {
    uint8_t R, G, B;

    bool operator==(const Pixel24&) const = default;
};
static_assert(sizeof(Pixel24) == 3);

using PixelRow = std::array<Pixel24, kPageSide>;

// The level editor's transparent colour.
inline constexpr Pixel24 kMagenta = {255, 0, 255};

// The rows of all of a level's pages, counted from the top of the first.
class PixelSource {
public:
    explicit PixelSource(const TRLevel& lvl);

    // Throws DataError unless the level has all of these rows.
    void RequireRows(int64_t firstRow, int64_t count) const;

    // One of the rows that were required.
    PixelRow Row(int64_t row) const;

private:
    const TRLevel& lvl_;
    std::array<Pixel24, 256> palette_{};
};

}  // namespace velkan
