// A mesh as the games store it.
#pragma once

#include <array>
#include <vector>

#include "level/level.h"

namespace velkan {

// The part of a mesh that is the same in levels and in object sets.
struct MeshGeometry {
    int16_t CentreX = 0, CentreY = 0, CentreZ = 0;
    int32_t Radius = 0;
    std::vector<MeshVector> Vertices;

    // A mesh is lit by one or the other. In files, a negative normal count announces shades.
    std::vector<MeshVector> Normals;
    std::vector<int16_t> Shades;

    int16_t NumNormals() const {
        return static_cast<int16_t>(std::ssize(Normals) - std::ssize(Shades));
    }
};

template <size_t Corners>
struct MeshFace {
    std::array<uint16_t, Corners> Vertices;
    uint16_t Texture;  // An object texture, or a coloured face's colour word.
    int16_t Effects;   // TR4 and TR5.
};
using MeshRectangle = MeshFace<4>;
using MeshTriangle = MeshFace<3>;

struct TRMesh : MeshGeometry {
    std::vector<MeshRectangle> TexturedRectangles;
    std::vector<MeshTriangle> TexturedTriangles;
    std::vector<MeshRectangle> ColouredRectangles;  // TR1 to TR3.
    std::vector<MeshTriangle> ColouredTriangles;    // TR1 to TR3.

    size_t NumFaces() const {
        return TexturedRectangles.size() + TexturedTriangles.size() + ColouredRectangles.size() +
               ColouredTriangles.size();
    }
};

// The mesh at a byte offset of lvl.MeshData. Throws DataError when it does not lie inside.
TRMesh ReadTRMesh(const TRLevel& lvl, int32_t offset);

}  // namespace velkan
