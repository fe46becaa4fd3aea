/*
 * Converts the level's meshes in two passes. The first reads them only to count the texture
 * samples in use, and the second converts them and hands out the numbers. Both go by the offsets
 * in MeshPointers and handle each offset once, so the numbers given out match the count.
 */
#include "convert/meshes.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "convert/overlap_guard.h"
#include "convert/save_error.h"
#include "level/run_log.h"

namespace velkan {
namespace {

constexpr int32_t kMaxUsedTextures = 2047;  // The level editor's limit.

template <class Face>
void MarkTextures(const TRLevel& lvl, const std::vector<Face>& faces, const char* unknownTexture,
                  std::vector<bool>& used) {
    for (const Face& face : faces) {
        if (!InTable(lvl.TexMap, face.Texture)) throw SaveRefused(unknownTexture);
        // Marks the sample, not the object texture, so two object textures that share a sample
        // count once.
        used[lvl.TexMap[face.Texture]] = true;
    }
}

// The number of texture samples that the meshes use. Coloured faces need it from the first mesh on.
int32_t CollectUsedTextures(const TRLevel& lvl) {
    std::vector<bool> used(lvl.TextInfos.size());
    std::unordered_set<int32_t> seen;
    OverlapGuard guard("meshes", lvl.MeshData.size());
    for (const int32_t offset : lvl.MeshPointers) {
        if (!seen.insert(offset).second) continue;
        const TRMesh mesh = ReadTRMesh(lvl, offset);
        // Distinct offsets can still lead to overlapping data, so each mesh is charged for its
        // elements against the size of MeshData.
        guard.Step(mesh.Vertices.size() + mesh.Normals.size() + mesh.Shades.size() +
                   mesh.NumFaces());
        MarkTextures(lvl, mesh.TexturedRectangles, "Unknown texture found in rectangle!", used);
        MarkTextures(lvl, mesh.TexturedTriangles, "Unknown texture found in triangle!", used);
    }
    return static_cast<int32_t>(std::count(used.begin(), used.end(), true));
}

}  // namespace

WADData ConvertMeshes(const TRLevel& lvl, TextureNumbers& numbers, const WindowServices& window,
                      InfoFile& report) {
    WriteLog("Converting Meshes");
    numbers.NumUsed = CollectUsedTextures(lvl);
    // 2047 samples pass; 2048 end the save before any mesh is converted.
    if (numbers.NumUsed > kMaxUsedTextures) {
        WriteLog("ERROR! To many textures used (" + std::to_string(numbers.NumUsed) + ')');
        throw FatalError{{"To many object textures in level - can't continue!"}};
    }
    WriteLog(std::to_string(numbers.NumUsed) + " TextInfos found");

    const std::optional<int> horizonIndex = FindHorizonMesh(lvl);
    WADData wad;
    std::unordered_map<int32_t, int> MeshIndexByOffset;  // The first pointer to each source mesh.
    for (int i = 0; i < std::ssize(lvl.MeshPointers); ++i) {
        const int32_t offset = lvl.MeshPointers[i];
        // For offsets 0, 40, 0 the third pointer finds `first` at 0 and repeats the WAD's pointer
        // 0. Indexing by `first` relies on each round adding exactly one pointer.
        if (const int first = MeshIndexByOffset.try_emplace(offset, i).first->second; first != i) {
            AddMeshPointer(wad, wad.MeshPointers[first]);
        } else if (horizonIndex == i) {
            HorizonFix horizon(lvl, window);
            AddMeshToWAD(wad, ConvertMesh(lvl, ReadTRMesh(lvl, offset), numbers, &horizon));
            // The cloud colour is known only once ConvertMesh has gone through the faces.
            horizon.WriteReport(report);
        } else {
            AddMeshToWAD(wad, ConvertMesh(lvl, ReadTRMesh(lvl, offset), numbers, nullptr));
        }
    }
    return wad;
}

}  // namespace velkan
