// A mesh as the level editor stores it, and the mesh section of a WAD.
#pragma once

#include <array>
#include <vector>

#include "convert/tr_mesh.h"
#include "platform/byte_writer.h"

namespace velkan {

struct WADPolygon {
    static constexpr int16_t kTriangle = 8;
    static constexpr int16_t kQuad = 9;

    int16_t Shape;
    std::array<uint16_t, 4> Vertices;  // A triangle uses three.
    int16_t Texture;                   // The WAD texture number with its orientation.
    int16_t Attributes;
};

struct WADMesh : MeshGeometry {
    std::vector<WADPolygon> Polygons;
};

struct WADData {
    std::vector<int32_t> MeshPointers;  // Byte offsets into MeshData.
    ByteWriter MeshData;
};

// The bytes of the mesh's record, without padding.
size_t MeshSize(const WADMesh& mesh);

// Appends the mesh's record, padded to a multiple of four bytes, and a pointer to it.
void AddMeshToWAD(WADData& wad, const WADMesh& mesh);

// Appends a further pointer to a record that is there already.
void AddMeshPointer(WADData& wad, int32_t offset);

}  // namespace velkan
