/*
 * Builds a 24-bit TGA image from a level's texture pages in memory, then replaces the target file
 * with it. WriteTGA checks the level, has CountRoomTextiles work out the room pages where the file
 * does not give them, and only then calls MakeTGA, which relies on that count. MakeTGA writes the
 * header and two bands of rows, reporting progress through the window's caption. Errors in any of
 * these steps are thrown up to WriteTGA, which restores the caption and shows one message.
 */
#include "convert/atlas.h"

#include <algorithm>
#include <utility>

#include "convert/pixels.h"
#include "convert/save_error.h"
#include "platform/byte_writer.h"
#include "platform/staged_files.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr int kRowsPerUpdate = 10;

// TR1 to TR3 files do not say which pages are the rooms', so their faces have to.
void CountRoomTextiles(TRLevel& lvl) {
    // For the other games the count in the level is kept.
    if (!IsClassic(lvl.Version)) return;
    constexpr int kTR3TextureBits = 0x7FFF;  // Bit 15 marks a double-sided face.
    int lastPage = 0;
    const auto visit = [&](const auto& faces) {
        for (const auto& face : faces) {
            const int texture =
                lvl.Version == Game::kTR3 ? face.Texture & kTR3TextureBits : face.Texture;
            if (texture <= 0) continue;
            lastPage = std::max<int>(lastPage, At(lvl.TextInfos, texture, "object texture").Tile);
        }
    };
    for (const Room& room : lvl.Rooms) {
        visit(room.Geometry.Rectangles);
        visit(room.Geometry.Triangles);
    }
    // Pages count from 0: if the highest page that a room face uses is 4, there are 5. With no
    // textured face the result is 1. The count is stored in the level itself and so outlasts the
    // save.
    lvl.NumRoomTextiles = lastPage + 1;
}

void WriteHeader(ByteWriter& out, int64_t height) {
    constexpr uint8_t kTrueColour = 2;
    constexpr uint8_t kBitsPerPixel = 24;
    // The height field has 16 bits, so a taller image would be cut to a wrong height without
    // notice.
    if (!std::in_range<uint16_t>(height)) {
        throw DataError("a height of " + std::to_string(height) + " is more than a TGA can have");
    }
    out.Zeros(2);  // No identification, no colour map.
    out.Fields(kTrueColour);
    out.Zeros(9);  // The colour map's layout and the origin.
    out.Fields(uint16_t{kPageSide}, static_cast<uint16_t>(height), kBitsPerPixel);
    out.Zeros(1);  // Rows from the bottom up, no alpha.
}

// A run of the level's rows.
struct Band {
    int64_t firstRow, rows;
};

Bytes MakeTGA(const TRLevel& lvl, WindowServices& window) {
    // A negative count would shift the bump band or give a band fewer than no rows.
    if (std::min({lvl.NumRoomTextiles, lvl.NumObjTextiles, lvl.NumBumpTextiles}) < 0) {
        throw DataError("a page count is negative");
    }
    const Band rooms{0, int64_t{lvl.NumRoomTextiles} * kPageSide};
    // The bump pages follow the room and object pages in the level's rows. The object pages are
    // skipped here but still count towards where the band starts.
    const Band bumps{rooms.rows + int64_t{lvl.NumObjTextiles} * kPageSide,
                     int64_t{lvl.NumBumpTextiles} * kPageSide / 2};
    const int64_t height = rooms.rows + bumps.rows;
    // The last row has the index height - 1, so for the classic games full progress is reached at
    // that row.
    const int64_t rowsAtFull = IsClassic(lvl.Version) ? height - 1 : height;

    ByteWriter out;
    WriteHeader(out, height);
    const PixelSource source(lvl);
    int64_t rowsBelow = 0;
    for (const Band& band : {rooms, bumps}) {
        // The whole band is checked before memory is reserved for it or a row is read.
        source.RequireRows(band.firstRow, band.rows);
        out.Reserve(band.rows * sizeof(PixelRow));
        for (int64_t r = 0; r < band.rows; ++r) {
            // A TGA of this kind begins with its bottom row, so each band is read backwards: with
            // 512 room rows, r = 0 reads row 511 and r = 511 reads row 0. The band written second
            // ends up above the first.
            PixelRow row = source.Row(band.firstRow + band.rows - 1 - r);
            for (Pixel24& pixel : row) std::swap(pixel.R, pixel.B);  // TGA has blue first.
            out.Array(row);
            if (lvl.Version == Game::kTR1 || r % kRowsPerUpdate != 0) continue;
            // With a height of 1280, of which 1024 are room rows, the first bump row gives 100 /
            // 1280 * 1024 = 80 percent.
            const double percent =
                100.0 / static_cast<double>(rowsAtFull) * static_cast<double>(rowsBelow + r);
            window.SetCaption("Saving TGA -" + SignedNumber(static_cast<int>(percent)) + '%');
            window.ProcessEvents();
        }
        rowsBelow += band.rows;
    }
    return out.Release();
}

}  // namespace

bool WriteTGA(const std::string& path, Workspace& work, WindowServices& window, Dialogs& dialogs) {
    const std::string caption = window.Caption();
    std::string failure;
    try {
        RequireSaveable(work.Level);
        CountRoomTextiles(work.Level);
        // The image is complete before ReplaceFile is called, so an error while making it leaves
        // the old file as it was.
        ReplaceFile(path, MakeTGA(work.Level, window));
    } catch (const std::exception& error) {
        failure = SaveErrorText("Error saving TGA!", error, work.LevelTitle);
    }
    // Runs after success and failure alike, and before the message, so no progress text stays in
    // the title bar behind it.
    if (window.Caption() != caption) window.SetCaption(caption);
    if (!failure.empty()) dialogs.Show({failure});
    return failure.empty();
}

}  // namespace velkan
