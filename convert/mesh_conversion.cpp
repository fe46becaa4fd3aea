/*
 * Turns one level mesh into a WAD mesh: the geometry is taken over and each face becomes a polygon
 * with a texture number. Textured faces take theirs from the shared TextureNumbers, which grows as
 * new samples turn up, so the order of meshes and faces decides the numbering. Coloured faces
 * point to the palette swatches behind those samples and need NumUsed set beforehand.
 */
#include "convert/mesh_conversion.h"

#include <algorithm>

#include "level/object_textures.h"

namespace velkan {
namespace {

constexpr int16_t kTranslucentTexture = 2;
constexpr int16_t kTranslucentFace = 1;

template <size_t Corners>
WADPolygon MakePolygon(const MeshFace<Corners>& face, int texture, int16_t attributes) {
    WADPolygon polygon{Corners == 4 ? WADPolygon::kQuad : WADPolygon::kTriangle,
                       {},
                       static_cast<int16_t>(texture),
                       attributes};
    std::ranges::copy(face.Vertices, polygon.Vertices.begin());
    return polygon;
}

// The face parameter only selects the overload. A rectangle's flags multiply the number while a
// triangle's are added to it, so the shape has to be checked first.
int OrientTexture(const MeshRectangle& /*face*/, int32_t flags, int32_t number) {
    if (!IsQuadCode(flags)) throw FatalError{{"Triangle texture used on rectangle!"}};
    return flags * number;
}

int OrientTexture(const MeshTriangle& /*face*/, int32_t flags, int32_t number) {
    if (IsQuadCode(flags)) throw FatalError{{"Rectangle texture used on triangle!"}};
    return flags + number;
}

template <class Face>
WADPolygon TexturedPolygon(const TRLevel& lvl, const Face& face, TextureNumbers& numbers) {
    // A reference, so that the number given at first use is stored for later faces: with NextTex
    // at 7, a new sample gets 7 and keeps it, and the next new one gets 8.
    int32_t& number = numbers.TexRemap[At(lvl.TexMap, face.Texture, "object texture")];
    if (number == TextureNumbers::kUnused) number = numbers.NextTex++;

    const bool translucent =
        IsClassic(lvl.Version) && lvl.ObjectTextures[face.Texture].Attribute == kTranslucentTexture;
    return MakePolygon(face, OrientTexture(face, lvl.TexFlags[face.Texture], number),
                       translucent ? kTranslucentFace : face.Effects);
}

// The low byte of a colour word is for TR1's palette, the high byte for that of TR2 and TR3.
int PaletteIndex(Game game, uint16_t colourWord) {
    // The word 0x1234 gives 0x34, or 52, in TR1 and 0x12, or 18, in the other games.
    return game == Game::kTR1 ? static_cast<int16_t>(colourWord) % 256 : colourWord / 256;
}

}  // namespace

WADMesh ConvertMesh(const TRLevel& lvl, const TRMesh& mesh, TextureNumbers& numbers,
                    HorizonFix* horizon) {
    WADMesh result{MeshGeometry(mesh), {}};
    result.Polygons.reserve(mesh.NumFaces());
    const auto addTextured = [&](const auto& faces) {
        for (const auto& face : faces)
            result.Polygons.push_back(TexturedPolygon(lvl, face, numbers));
    };
    const auto addColoured = [&](const auto& faces) {
        for (const auto& face : faces) {
            int swatch = PaletteIndex(lvl.Version, face.Texture);
            if (horizon != nullptr) swatch = horizon->Recolour(mesh, face, swatch);
            // With 300 samples in use, swatch 5 becomes texture 305.
            result.Polygons.push_back(MakePolygon(face, numbers.NumUsed + swatch, 0));
        }
    };
    addTextured(mesh.TexturedRectangles);
    addTextured(mesh.TexturedTriangles);
    addColoured(mesh.ColouredRectangles);
    addColoured(mesh.ColouredTriangles);
    return result;
}

}  // namespace velkan
