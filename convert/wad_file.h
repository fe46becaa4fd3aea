// The WAD file: version, texture samples, texture pages, then the tables of the objects. Everything
// after the version is a 32-bit count followed by its elements.
#pragma once

#include <span>
#include <vector>

#include "convert/frames.h"
#include "convert/mesh_conversion.h"
#include "convert/texture_pages.h"
#include "platform/byte_writer.h"

namespace velkan {

// The objects that a set holds, in the level's order and under the IDs they have in the set.
struct SetObjects {
    explicit SetObjects(const TRLevel& lvl);

    std::vector<Moveable> Moveables;
    std::vector<StaticMesh> StaticMeshes;
};

// All that a WAD holds in another form than the level does, except the pixels.
struct WADContent {
    WADData Meshes;
    ConvertedFrames Motion;
    std::vector<AnimDispatch> AnimDispatches;
};

// From the lowest to the highest page with a used texture sample.
PageRange UsedPages(const TRLevel& lvl, const TextureNumbers& numbers);

// A little more than the file will take, for a sound level.
size_t EstimateWADBytes(const TRLevel& lvl, const WADContent& content);

// The version and the used samples, then `paletteSamples`. Throws FatalError for a sample that
// leaves its page.
void WriteWADHead(ByteWriter& out, const TRLevel& lvl, const TextureNumbers& numbers,
                  PageRange pages, std::span<const TextInfo> paletteSamples);

// Moves the progress bar from 55 to 77.
void WriteWADTables(ByteWriter& out, const TRLevel& lvl, WADContent content,
                    const SetObjects& objects, WindowServices& window);

}  // namespace velkan
