/*
 * Decodes one mesh record out of the level's mesh data. The counts in the record decide how far
 * each array goes, so the fields have to be read in exactly this order.
 */
#include "convert/tr_mesh.h"

#include "platform/byte_reader.h"

namespace velkan {
namespace {

template <class Face>
std::vector<Face> ReadFaces(ByteReader& in, bool withEffects) {
    // Effects is left out because classic faces lack it: a rectangle takes at least 10 bytes, a
    // triangle 8.
    constexpr size_t kLeastBytes = sizeof(Face::Vertices) + sizeof(Face::Texture);
    return in.Counted<int16_t>(Count::kZeroOrMore, kLeastBytes, [withEffects](ByteReader& from) {
        Face face{};
        from.Fields(face.Vertices, face.Texture);
        if (withEffects) from.Fields(face.Effects);
        return face;
    });
}

TRMesh ReadMesh(ByteReader& in, bool classic) {
    TRMesh mesh;
    in.Fields(mesh.CentreX, mesh.CentreY, mesh.CentreZ, mesh.Radius);
    mesh.Vertices = in.Counted<MeshVector, int16_t>(Count::kZeroOrMore);
    // The count's sign picks the array and its magnitude the length: -12 means 12 shades. Held in
    // an int, even -32768 can be negated.
    if (const int numNormals = in.Read<int16_t>(); numNormals < 0) {
        mesh.Shades = in.Array<int16_t>(-numNormals);
    } else {
        mesh.Normals = in.Array<MeshVector>(numNormals);
    }
    mesh.TexturedRectangles = ReadFaces<MeshRectangle>(in, !classic);
    mesh.TexturedTriangles = ReadFaces<MeshTriangle>(in, !classic);
    if (classic) {
        mesh.ColouredRectangles = ReadFaces<MeshRectangle>(in, false);
        mesh.ColouredTriangles = ReadFaces<MeshTriangle>(in, false);
    }
    return mesh;
}

}  // namespace

TRMesh ReadTRMesh(const TRLevel& lvl, int32_t offset) {
    try {
        ByteReader in(lvl.MeshData);
        in.Seek(offset);
        return ReadMesh(in, IsClassic(lvl.Version));
    } catch (const DataError&) {
        throw DataError("the mesh at offset " + std::to_string(offset) +
                        " does not lie inside the mesh data");
    }
}

}  // namespace velkan
