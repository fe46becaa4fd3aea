#include "convert/texture_pages.h"

#include "convert/palette_page.h"
#include "convert/pixels.h"
#include "level/run_log.h"

namespace velkan {
namespace {

constexpr double kFirstPercent = 30;
constexpr double kStepsPerPercent = 10.2;

}  // namespace

void ConvertTextureTiles(ByteWriter& out, const TRLevel& lvl, PageRange pages,
                         WindowServices& window) {
    WriteLog("Converting texture tiles");
    const PixelSource source(lvl);
    int64_t row = int64_t{pages.FirstPage} * kPageSide;
    source.RequireRows(row, int64_t{pages.Count()} * kPageSide);

    const bool withPalette = IsClassic(lvl.Version);
    out.WriteCount(size_t{kPageBytes24} * (pages.Count() + (withPalette ? 1 : 0)));
    // There are as many steps as a page has rows, so each takes as many rows as there are pages.
    for (int step = 0; step < kPageSide; ++step) {
        window.SetProg(kFirstPercent + step / kStepsPerPercent);
        window.ProcessEvents();
        for (int i = 0; i < pages.Count(); ++i) out.Array(source.Row(row++));
    }
    if (withPalette) WritePalettePage(out, lvl);
}

}  // namespace velkan
