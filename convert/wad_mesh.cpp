/*
 * Serialises meshes into the WAD's mesh section, where a record is found through its byte offset
 * in MeshPointers. MeshSize works out what AddMeshToWAD writes and so sets its padding; a change
 * to the record's layout has to be made in both.
 */
#include "convert/wad_mesh.h"

#include "platform/dialogs.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr size_t kFixedBytes = 16;  // The bounding sphere and three counts.
constexpr size_t kAlignment = 4;

// 0 for an unknown shape.
size_t Corners(const WADPolygon& polygon) {
    if (polygon.Shape == WADPolygon::kQuad) return 4;
    return polygon.Shape == WADPolygon::kTriangle ? 3 : 0;
}

void WritePolygons(ByteWriter& out, const std::vector<WADPolygon>& polygons) {
    out.WriteCount<int16_t>(polygons.size());
    for (int k = 0; k < std::ssize(polygons); ++k) {
        const WADPolygon& polygon = polygons[k];
        if (Corners(polygon) == 0) throw FatalError{{"Unknown face type - Face" + SignedNumber(k)}};
        out.Fields(polygon.Shape);
        out.Array(std::span(polygon.Vertices).first(Corners(polygon)));
        out.Fields(polygon.Texture, polygon.Attributes);
    }
}

}  // namespace

size_t MeshSize(const WADMesh& mesh) {
    // Shape, texture and attributes: a triangle takes 6 words, a quad 7.
    constexpr size_t kWordsBesideCorners = 3;
    size_t words = mesh.Shades.size();
    for (const WADPolygon& polygon : mesh.Polygons) {
        if (Corners(polygon) != 0) words += kWordsBesideCorners + Corners(polygon);
    }
    return kFixedBytes + sizeof(MeshVector) * (mesh.Vertices.size() + mesh.Normals.size()) +
           sizeof(int16_t) * words;
}

void AddMeshToWAD(WADData& wad, const WADMesh& mesh) {
    ByteWriter& out = wad.MeshData;
    if (!std::in_range<int32_t>(out.Size())) throw DataError("its meshes are too large");
    // Has to come before the record is written, while the size is still the record's start.
    AddMeshPointer(wad, static_cast<int32_t>(out.Size()));
    out.Fields(mesh.CentreX, mesh.CentreY, mesh.CentreZ, mesh.Radius);
    out.Counted<int16_t>(mesh.Vertices);
    // The sign tells which array follows. The other one is empty and adds nothing, so neither
    // needs a test.
    out.Fields(mesh.NumNormals());
    out.Array(mesh.Normals);
    out.Array(mesh.Shades);
    WritePolygons(out, mesh.Polygons);
    // The remainder equals the gap only because it is never 1 or 3: a record of 30 bytes gets two
    // zeros and ends at 32.
    out.Zeros(MeshSize(mesh) % kAlignment);  // Every size is even, so this is 0 or 2.
}

void AddMeshPointer(WADData& wad, int32_t offset) { wad.MeshPointers.push_back(offset); }

}  // namespace velkan
