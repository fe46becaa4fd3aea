/*
 * Writes the parts of a WAD that surround its texture pages: WriteWADHead comes first, then
 * ConvertTextureTiles, then WriteWADTables. UsedPages picks the pages. The head and the pixels
 * must get the same range, because the samples' tile numbers count from its first page.
 */
#include "convert/wad_file.h"

#include <algorithm>

#include "platform/text.h"

namespace velkan {
namespace {

constexpr int32_t kWADVersion = 129;
constexpr size_t kMaxStaticMeshes = 60;  // The level editor's slots.

template <class Object>
void UseIndicesAsIDs(std::vector<Object>& objects) {
    int32_t index = 0;
    for (Object& object : objects) object.ID = index++;
}

void CheckEdge(int start, int size, int index, const char* axis) {
    // A size equal to the page side fails even from 0; the largest that passes there is kPageSide
    // - 1.
    if (start + size >= kPageSide) {
        throw FatalError{
            {"Wrong TextInfo found - TextInfo" + SignedNumber(index) + " -> " + axis + " invalid"}};
    }
}

}  // namespace

SetObjects::SetObjects(const TRLevel& lvl)
    : Moveables(lvl.Moveables), StaticMeshes(lvl.StaticMeshes) {
    // Cuts the set's own copy, which keeps the first 60; the level retains all of its meshes.
    if (StaticMeshes.size() > kMaxStaticMeshes) StaticMeshes.resize(kMaxStaticMeshes);
    // TR5's IDs mean other objects in the level editor, so its objects just fill the first slots.
    if (lvl.Version == Game::kTR5) {
        UseIndicesAsIDs(Moveables);
        UseIndicesAsIDs(StaticMeshes);
    }
}

PageRange UsedPages(const TRLevel& lvl, const TextureNumbers& numbers) {
    PageRange pages;
    for (size_t i = 0; i < lvl.TextInfos.size(); ++i) {
        if (numbers.TexRemap[i] == TextureNumbers::kUnused) continue;
        const int tile = lvl.TextInfos[i].Tile;
        // The first used tile replaces the empty range, whose FirstPage of 0 would otherwise win
        // the minimum. Tiles 5, 3 and 7 give pages 3 to 7, with 4 and 6 included although no used
        // sample lies there.
        pages = pages.Count() == 0
                    ? PageRange{tile, tile}
                    : PageRange{std::min(pages.FirstPage, tile), std::max(pages.LastPage, tile)};
    }
    return pages;
}

size_t EstimateWADBytes(const TRLevel& lvl, const WADContent& content) {
    constexpr size_t kSmallTablesBytes = size_t{512} * 1024;
    // The extra page is for the palette and is counted whatever the game.
    return lvl.Textures24Size + kPageBytes24 + content.Meshes.MeshData.Size() +
           std::span(lvl.Frames).size_bytes() + kSmallTablesBytes;
}

void WriteWADHead(ByteWriter& out, const TRLevel& lvl, const TextureNumbers& numbers,
                  PageRange pages, std::span<const TextInfo> paletteSamples) {
    std::vector<TextInfo> samples(numbers.NextTex);
    for (int i = 0; i < lvl.NumObjectTextures(); ++i) {
        if (numbers.TexRemap[i] == TextureNumbers::kUnused) continue;
        TextInfo sample = lvl.TextInfos[i];
        // The file's pages begin at FirstPage, so with 3 as the first page, tile 5 becomes 2.
        sample.Tile = static_cast<int16_t>(sample.Tile - pages.FirstPage);
        CheckEdge(sample.X, sample.XSize, i, "X");
        CheckEdge(sample.Y, sample.YSize, i, "Y");
        samples[numbers.TexRemap[i]] = sample;
    }
    // The swatches follow the used samples, so swatch 0 has the number NextTex.
    samples.insert(samples.end(), paletteSamples.begin(), paletteSamples.end());
    out.Fields(kWADVersion);
    out.Counted(samples);
}

void WriteWADTables(ByteWriter& out, const TRLevel& lvl, WADContent content,
                    const SetObjects& objects, WindowServices& window) {
    const auto reached = [&window](int percent) {
        window.SetProg(percent);
        window.ProcessEvents();
    };
    out.Counted(content.Meshes.MeshPointers);
    reached(57);
    // Counted in 16-bit words, although MeshPointers holds byte offsets. The size has to be taken
    // before Release hands the bytes over.
    out.WriteCount(content.Meshes.MeshData.Size() / sizeof(int16_t));
    out.Array(content.Meshes.MeshData.Release());
    reached(60);
    out.Counted(content.Motion.Animations);
    reached(62);
    out.Counted(lvl.StateChanges);
    reached(65);
    out.Counted(content.AnimDispatches);
    reached(67);
    out.Counted(lvl.AnimCommands);
    reached(70);
    out.Counted(lvl.MeshTrees);
    reached(72);
    out.Counted(content.Motion.Frames);
    reached(75);
    out.WriteCount(objects.Moveables.size());
    for (const Moveable& m : objects.Moveables) {
        out.Fields(m.ID, m.NumMeshes, m.StartingMesh, m.MeshTree, m.FrameOffset, m.AnimIndex);
    }
    reached(77);
    out.Counted(objects.StaticMeshes);
}

}  // namespace velkan
