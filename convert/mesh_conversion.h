#pragma once

#include <vector>

#include "convert/horizon.h"
#include "convert/tr_mesh.h"
#include "convert/wad_mesh.h"

namespace velkan {

// A WAD holds only the texture samples that meshes use, numbered in the order of first use. The
// palette samples of TR1 to TR3 follow them.
struct TextureNumbers {
    static constexpr int32_t kUnused = -1;

    explicit TextureNumbers(const TRLevel& lvl) : TexRemap(lvl.TextInfos.size(), kUnused) {}

    std::vector<int32_t> TexRemap;  // By TextInfo, its number.
    int32_t NextTex = 0;            // How many numbers have been given.
    int32_t NumUsed = 0;            // How many will have been, after the last mesh.
};

// `horizon` is null for every mesh but the horizon. Throws FatalError for a face whose texture is
// of the other shape.
WADMesh ConvertMesh(const TRLevel& lvl, const TRMesh& mesh, TextureNumbers& numbers,
                    HorizonFix* horizon);

}  // namespace velkan
