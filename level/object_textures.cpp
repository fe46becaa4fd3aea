/*
 * Converts the object textures of a level into rectangles, sharing indices and codes for the level
 * editor. Both conversions first size the three tables, then fill one entry of each per texture.
 * The classic one reads edges from the coordinate bytes and maps every texture to itself. The
 * later one reads edges from the parity of the pixels and looks each rectangle up in a map, so
 * that equal ones share the first index. Triangles of both kinds end in TriangleCode, which needs
 * only the first corner and the direction.
 */
#include "level/object_textures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/text.h"

namespace velkan {
namespace {

using Vertices = std::array<ObjectTextureVertex, 4>;

// Clockwise, as the level editor numbers them.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

Corner CornerAt(bool right, bool bottom) {
    if (bottom) return right ? kBottomRight : kBottomLeft;
    return right ? kTopRight : kTopLeft;
}

// A triangle that runs counter-clockwise is described by its left-right mirror image.
int32_t TriangleCode(Corner first, bool clockwise) {
    // The first corner is shifted to bits 13 and 14. For a mirror image, first ^ 1 swaps left and
    // right within a row: 0 with 1, and 2 with 3. From the bottom right corner, clockwise gives 2
    // << 13 = 0x4000; counter-clockwise gives 3 << 13 with bit 15, 0xE000.
    constexpr int kCornerShift = 13;
    constexpr int32_t kMirrored = 0x8000;
    return clockwise ? first << kCornerShift : (first ^ 1) << kCornerShift | kMirrored;
}

// The rectangle around the first three vertices.
TextInfo BoundingBox(const Vertices& v) {
    const auto [left, right] = std::minmax({v[0].Xpixel, v[1].Xpixel, v[2].Xpixel});
    const auto [top, bottom] = std::minmax({v[0].Ypixel, v[1].Ypixel, v[2].Ypixel});
    TextInfo box{};
    box.X = left;
    box.Y = top;
    // Right is never less than left, so the difference of the two bytes fits a byte again.
    box.XSize = static_cast<uint8_t>(right - left);
    box.YSize = static_cast<uint8_t>(bottom - top);
    return box;
}

// NumObjectTextures reports the size of TextInfos, so this must run before the loops that count by
// it.
void ResetTables(TRLevel& lvl, size_t count) {
    lvl.TextInfos.assign(count, {});
    lvl.TexMap.assign(count, 0);
    lvl.TexFlags.assign(count, 0);
}

// TR1 to TR3: a vertex says which edge it lies on.

constexpr uint8_t kFarEdge = 255;

bool OnRight(const ObjectTextureVertex& vertex) { return vertex.Xcoordinate == kFarEdge; }
bool OnBottom(const ObjectTextureVertex& vertex) { return vertex.Ycoordinate == kFarEdge; }

int32_t ClassicTriangleCode(const Vertices& v) {
    const Corner first = CornerAt(OnRight(v[0]), OnBottom(v[0]));
    // Clockwise, the edge from the top left or bottom right corner is horizontal, so the second
    // vertex must change sides. From the other two corners it is vertical, and the second vertex
    // must change height.
    const bool goesAcross = first == kTopLeft || first == kBottomRight;
    return TriangleCode(
        first, goesAcross ? OnRight(v[1]) != OnRight(v[0]) : OnBottom(v[1]) != OnBottom(v[0]));
}

// The width comes from the edge to the second vertex, the height from that to the fourth. An edge
// that runs against its first vertex, as in a rotated texture, leaves the size at 0.
TextInfo ClassicQuad(const Vertices& v, int32_t index, Warnings& warnings) {
    const auto extent = [&](uint8_t from, uint8_t to, bool fatal) -> uint8_t {
        if (from <= to) return to - from;
        const std::string text = "ConvertTextInfo -> Error reading texture" + SignedNumber(index);
        if (fatal) throw FatalError{{text}};
        warnings.push_back(text);
        return 0;
    };
    // The left edge supplies X: the second vertex when the quad is mirrored, else the first. A
    // mirrored quad whose first two vertices are at 63 and 0 gets X 0 and XSize 63.
    const bool mirrored = OnRight(v[0]);
    const bool upsideDown = OnBottom(v[0]);
    TextInfo info{};
    info.FlipX = info.FlipY = kFlipped;
    info.X = v[mirrored ? 1 : 0].Xpixel;
    // Only a mirrored quad's width is fatal when it runs backwards; the other cases add a warning
    // and go on.
    info.XSize = extent(info.X, v[mirrored ? 0 : 1].Xpixel, mirrored);
    info.Y = v[upsideDown ? 3 : 0].Ypixel;
    info.YSize = extent(info.Y, v[upsideDown ? 0 : 3].Ypixel, false);
    return info;
}

// TR4 and TR5: rectangles start on even pixels and end on odd ones, so parity tells the edge.

bool IsEven(int value) { return value % 2 == 0; }

int32_t TR4Code(const ObjectTextureTR4& texture) {
    const ObjectTextureVertex& v1 = texture.Vertices[0];
    const ObjectTextureVertex& v2 = texture.Vertices[1];
    // Bit 15 makes Tile negative, so 0 or more means a quad.
    if (texture.Tile >= 0) return IsEven(v1.Xpixel) ? kQuadPlain : kQuadMirrored;

    // Indexed by Corner, so the order must follow that enum. Each entry is the step to the next
    // corner clockwise. With Width 63, a first vertex at (64, 0) and a second at (127, 0) differ
    // by (63, 0), which matches the top left entry. Any other step counts as counter-clockwise.
    const std::array<std::pair<int, int>, 4> toNextCorner = {
        {{texture.Width, 0}, {0, texture.Height}, {-texture.Width, 0}, {0, -texture.Height}}};
    const Corner first = CornerAt(!IsEven(v1.Xpixel), !IsEven(v1.Ypixel));
    return TriangleCode(
        first, toNextCorner[first] == std::pair(v2.Xpixel - v1.Xpixel, v2.Ypixel - v1.Ypixel));
}

uint8_t ToByte(int32_t value, const char* what, int32_t index) {
    if (!std::in_range<uint8_t>(value)) {
        throw DataError("object texture " + std::to_string(index) + " has the " + what + ' ' +
                        std::to_string(value));
    }
    return static_cast<uint8_t>(value);
}

TextInfo TR4Rectangle(const ObjectTextureTR4& texture, int32_t index, int64_t pages) {
    constexpr int kPageBits = 0x7FFF;
    // Only the corner of this box is kept; the sizes are replaced by those that the record states.
    TextInfo info = BoundingBox(texture.Vertices);
    info.FlipX = info.FlipY = kFlipped;
    info.XSize = ToByte(texture.Width, "width", index);
    info.YSize = ToByte(texture.Height, "height", index);
    // The sizes are one less than the extent, so the sum is the last pixel. X 192 with XSize 63
    // ends at 255 and passes; XSize 64 would end at 256.
    if (info.X + info.XSize >= kPageSide || info.Y + info.YSize >= kPageSide) {
        throw FatalError{
            {"ConvertTR5TextInfo -> ObjectTexture" + SignedNumber(index) + " invalid"}};
    }
    // Removes the triangle mark: 0x8003 becomes page 3.
    info.Tile = static_cast<int16_t>(texture.Tile & kPageBits);
    if (info.Tile >= pages) throw FatalError{{"Invalid objecttexture - Tile wrong"}};
    return info;
}

// What two object textures must have in common to share a sample.
struct TextInfoClass {
    // The map orders its keys by these members. The flip fields are left out because TR4Rectangle
    // sets them alike for every texture.
    uint8_t Tile, X, Y, XSize, YSize;

    auto operator<=>(const TextInfoClass&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace

void ConvertTextInfo(TRLevel& lvl, Warnings& warnings) {
    ResetTables(lvl, lvl.ObjectTextures.size());
    for (int32_t i = 0; i < lvl.NumObjectTextures(); ++i) {
        const Vertices& vertices = lvl.ObjectTextures[i].Vertices;
        if (vertices[3] == ObjectTextureVertex{}) {
            lvl.TextInfos[i] = BoundingBox(vertices);
            lvl.TexFlags[i] = ClassicTriangleCode(vertices);
        } else {
            lvl.TextInfos[i] = ClassicQuad(vertices, i, warnings);
            lvl.TexFlags[i] = OnRight(vertices[0]) ? kQuadMirrored : kQuadPlain;
        }
        // Set after both branches, since each assigns a whole TextInfo and would overwrite it.
        lvl.TextInfos[i].Tile = lvl.ObjectTextures[i].Tile;
        lvl.TexMap[i] = i;
    }
}

void ConvertTR5TextInfo(TRLevel& lvl) {
    // The limit is 768 bytes, one row of pixels. Testing it first gives a level without pages a
    // DataError, before its first texture could raise the FatalError for a wrong page.
    if (lvl.Textures24Size < kPageBytes24 / kPageSide) throw DataError("there is no texture page");
    ResetTables(lvl, lvl.ObjectTexturesTR4.size());
    std::map<TextInfoClass, int32_t> TexelColl;
    for (int32_t i = 0; i < lvl.NumObjectTextures(); ++i) {
        const ObjectTextureTR4& texture = lvl.ObjectTexturesTR4[i];
        const TextInfo info = TR4Rectangle(texture, i, lvl.NumTextiles());
        const TextInfoClass key{ToByte(info.Tile, "page", i), info.X, info.Y, info.XSize,
                                info.YSize};
        lvl.TextInfos[i] = info;
        lvl.TexFlags[i] = TR4Code(texture);
        // try_emplace keeps an entry that exists: if textures 2 and 7 have the same rectangle,
        // both get 2. Their codes in TexFlags stay separate.
        lvl.TexMap[i] = TexelColl.try_emplace(key, i).first->second;
    }
}

}  // namespace velkan
